#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "ui/guide/process_data.h"

namespace popcove {

class Object;

// The tutorials inside levels. When a level reaches its tutorial status, the steps listed for its number run one
// after another over the board: a hand on a button, the spotlight on a booster, a dialog, a picture, a start panel.
// Nothing of it is saved, so a level's tutorial runs whenever the level starts.
//
// While a tutorial runs, automatic popups and the back key wait. They are let go when it ends, when one of its steps
// cannot be shown, and when the scene changes under it, which takes its overlays away.
class TutorialMgr {
 public:
  TutorialMgr() = default;
  TutorialMgr(const TutorialMgr&) = delete;
  TutorialMgr& operator=(const TutorialMgr&) = delete;

  // Reads the table. Once a run.
  void Init();
  // Starts the level's tutorial; false, changing nothing, when the level has none.
  bool ExecuteTutorialId(int levelId);
  void ExecuteTutorial(const ProcessDetail* step);
  // What each step calls when it is done: the next step runs at once.
  void FinishCurrentTutorial();
  bool IsRunning() const { return index < std::ssize(listCurTutorial); }

  std::vector<ProcessDetail> lsProcessDetails;
  std::vector<ProcessDetail> listCurTutorial;
  int index = 0;

 private:
  // An action that completes the step now running, once, and only while it still is the running one.
  Action CompletesStep(bool keepsMask);
  void ShowFinger(const ProcessDetail& step);
  void PointFinger(const ProcessDetail& step);
  void ShowSpotlight(const ProcessDetail& step);
  void ShowDialog(const ProcessDetail& step);
  void DropStep(const ProcessDetail& step, const char* why);
  void OnSceneLoaded();

  int run_ = 0;
  bool listening_ = false;  // counts the tutorials started, so that a late completion of an earlier one is ignored
};

}  // namespace popcove
