#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "ui/guide/process_data.h"

namespace popcove {

class BasePop;

// Leads a new player through the main screens: a chain of guides, each a list of steps, that carries on where the
// player left it. A step runs when its trigger comes, and while it runs automatic popups and the back key wait.
//
// The relic page's guide is a subclass with tables and a saved place of its own.
class ProcessMgr {
 public:
  ProcessMgr() = default;
  ProcessMgr(const ProcessMgr&) = delete;
  ProcessMgr& operator=(const ProcessMgr&) = delete;
  virtual ~ProcessMgr() = default;

  // Reads the tables and the player's place. Once a run, before any trigger.
  virtual void Init();
  // Gives each process its steps.
  void AssociatedDataCfg();
  void LoadUserProcess();
  // A player who left the guide that pays level 5's gold with the gold taken but the guide's hand not yet passed gives
  // that gold back, as the guide pays it again.
  void ResetProcessData();
  // Finds the current process, passing those without steps.
  void CheckCurrentProcess();

  // Null once the chain is done.
  const ProcessDetail* GetCurrentProcessDetail() const;
  // Moves on a step and saves; answers the new current step.
  const ProcessDetail* FinishToNextProcessDetail();
  // What every step calls when it is done. A step with `runnext` starts the next at once.
  void FinishCurrentProcessDetail();
  void ExecuteProcessDetail(const ProcessDetail* step);

  // The start of the scene with that build index.
  void CheckAndExecute(int sceneId = 0);
  // Runs the current step when it waits for this trigger.
  void CheckAndExecuteProcessDetail(std::string_view condition, int value = 0);

  virtual void SaveUserData();

  std::vector<Process> lsProcesses;
  std::vector<ProcessDetail> lsProcessDetails;
  UserProcess userProcess;
  Process* currentProcess = nullptr;

 protected:
  // A text that cannot be read starts the chain from its beginning.
  void ReadUserProcess(std::string_view text);
  Process* FindProcess(int processId);

 private:
  void ShowFinger(const ProcessDetail& step);
  void PointFinger(const ProcessDetail& step);
  void PassOverFinger(const ProcessDetail& step);
  // The step after one with `runnext`; none when the chain has run off the end of the guide.
  void RunChained(const ProcessDetail* next);
  void FollowTap(const ProcessDetail* next, std::vector<Ref<BasePop>> before);
  void LetTapPlayOut(const ProcessDetail* next, const std::vector<Ref<BasePop>>& before);
  void ShowSpotlight(const ProcessDetail& step);
  void ShowDialog(const ProcessDetail& step);
};

}  // namespace popcove
