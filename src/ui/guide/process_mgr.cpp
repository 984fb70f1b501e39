// The guides' progress: the tables of processes and their steps, where the player is in them and its saving, and
// which step a trigger starts. process_steps.cpp puts each kind of step on the screen.
#include "ui/guide/process_mgr.h"

#include <algorithm>

#include "core/util/table.h"
#include "data/records/db.h"
#include "data/records/level.h"
#include "data/records/old_data_manager.h"
#include "engine/base/log.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// The guide that leads to the decoration's gold of this level, and the gold it pays.
constexpr std::string_view kGoldProcess = "gold";
constexpr int kGoldLevel = 5;
constexpr int kGoldPaid = 50;

}  // namespace

void ProcessMgr::Init() {
  lsProcesses.clear();
  lsProcessDetails.clear();
  currentProcess = nullptr;
  userProcess = {};
  LoadTable("Json/Process", lsProcesses);
  LoadTable("Json/ProcessDetail", lsProcessDetails);
  AssociatedDataCfg();
  LoadUserProcess();
  ResetProcessData();
  CheckCurrentProcess();
}

void ProcessMgr::AssociatedDataCfg() {
  for (Process& process : lsProcesses) {
    process.listProcessDeatils.clear();
    for (const ProcessDetail& step : lsProcessDetails) {
      if (step.processid == process.processid) process.listProcessDeatils.push_back(step);
    }
  }
}

void ProcessMgr::LoadUserProcess() { ReadUserProcess(OldDataManager::GetUserProcessData()); }

void ProcessMgr::ReadUserProcess(std::string_view text) {
  std::string error;
  std::optional<UserProcess> read = ParseJson<UserProcess>(text, &error);
  if (!read) Log::Warning("The guide's place cannot be read ({}): it starts from the beginning", error);
  userProcess = read.value_or(UserProcess{});
  userProcess.processDetailId = std::max(userProcess.processDetailId, 0);
}

Process* ProcessMgr::FindProcess(int processId) {
  auto found = std::ranges::find(lsProcesses, processId, &Process::processid);
  return found == lsProcesses.end() ? nullptr : &*found;
}

void ProcessMgr::ResetProcessData() {
  const Process* process = FindProcess(userProcess.processId);
  if (!process || !process->Restarts() || process->name != kGoldProcess || userProcess.processDetailId < 1) return;
  // The tap on the sandcastle pays and passes the guide's hand in one frame, so a place past the hand holds gold that
  // the guide has finished with: the guide starts again, passes over the sandcastle, which has nothing left to claim,
  // and must not take the gold. Only a place still at the hand with the gold taken (the coins were tapped, but their
  // guide never moved on) gives it back, for the guide to pay again.
  const std::vector<ProcessDetail>& steps = process->listProcessDeatils;
  const auto hand = std::ranges::find(steps, StepType::Finger, &ProcessDetail::type);
  if (userProcess.processDetailId > hand - steps.begin()) return;
  // The level's record keeps the flag cleared, so a second restart before the guide pays again takes nothing.
  DB::Level_->ResetLevelRewardInfo(kGoldLevel, -kGoldPaid);
}

void ProcessMgr::CheckCurrentProcess() {
  for (;;) {
    currentProcess = FindProcess(userProcess.processId);
    if (!currentProcess) return;
    // Kept in memory only: the saved place follows with the next step.
    if (currentProcess->Restarts()) userProcess.processDetailId = 0;
    if (userProcess.processDetailId < std::ssize(currentProcess->listProcessDeatils)) return;
    ++userProcess.processId;
    userProcess.processDetailId = 0;
    SaveUserData();
  }
}

const ProcessDetail* ProcessMgr::GetCurrentProcessDetail() const {
  if (!currentProcess) return nullptr;
  const std::vector<ProcessDetail>& steps = currentProcess->listProcessDeatils;
  const int index = userProcess.processDetailId;
  return index >= 0 && index < std::ssize(steps) ? &steps[index] : nullptr;
}

const ProcessDetail* ProcessMgr::FinishToNextProcessDetail() {
  if (!currentProcess) return nullptr;
  ++userProcess.processDetailId;
  const std::vector<ProcessDetail>& steps = currentProcess->listProcessDeatils;
  if (userProcess.processDetailId >= std::ssize(steps)) {
    const bool chained = !steps.empty() && steps.back().runnext;
    ++userProcess.processId;
    userProcess.processDetailId = 0;
    if (!chained) GUIManager::SetAutoPopStateWithGuide(true);
    CheckCurrentProcess();
  }
  SaveUserData();
  return GetCurrentProcessDetail();
}

void ProcessMgr::FinishCurrentProcessDetail() {
  const ProcessDetail* done = GetCurrentProcessDetail();
  if (!done) return;
  const bool chained = done->runnext;
  const ProcessDetail* next = FinishToNextProcessDetail();
  if (chained) RunChained(next);
}

void ProcessMgr::RunChained(const ProcessDetail* next) {
  if (next) return ExecuteProcessDetail(next);
  // A chain that runs off the end of the guide leaves nothing on screen to wait for.
  GUIManager::RemoveGuideCanvasMask();
  GUIManager::SetAutoPopStateWithGuide(true);
}

void ProcessMgr::CheckAndExecute(int sceneId) {
  if (currentProcess && currentProcess->sceneId == sceneId) CheckAndExecuteProcessDetail(StepTrigger::SceneStart, 0);
}

void ProcessMgr::CheckAndExecuteProcessDetail(std::string_view condition, int value) {
  const ProcessDetail* step = GetCurrentProcessDetail();
  if (step && step->Matches(condition, value)) ExecuteProcessDetail(step);
}

void ProcessMgr::SaveUserData() { OldDataManager::SetUserProcessData(DumpJson(userProcess)); }

}  // namespace popcove
