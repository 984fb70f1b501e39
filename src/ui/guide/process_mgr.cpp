#include "ui/guide/process_mgr.h"

#include <algorithm>

#include "core/util/table.h"
#include "data/records/db.h"
#include "data/records/level.h"
#include "data/records/old_data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/scroll_view.h"
#include "ui/guide/guide_tap.h"
#include "ui/guide/tutorial_panel.h"
#include "ui/level/menu_manager.h"
#include "ui/panels/start_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// The guide that leads to the decoration's gold of this level, and the gold it pays.
constexpr std::string_view kGoldProcess = "gold";
constexpr int kGoldLevel = 5;
constexpr int kGoldPaid = 50;

// A relic building on the relic map. While a guide points at one, its map must not scroll it away.
constexpr std::string_view kRelicBuilding = "Anicent_Building(Clone)";
// The level's own canvas, below which a spotlight's node is found.
constexpr const char* kLevelCanvas = "CanvasMoves";

void HoldRelicMapStill() {
  Object* map = Object::Find("AncientMap(Clone)");
  Object* view = map ? GUIManager::GetTransform(*map, "Scroll View") : nullptr;
  if (ScrollView* scroll = view ? view->Get<ScrollView>() : nullptr) {
    scroll->horizontal = false;
    scroll->vertical = false;
  }
}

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
  if (!chained) return;
  if (next) return ExecuteProcessDetail(next);
  // A chain that runs off the end of the guide leaves nothing on screen to wait for.
  GUIManager::RemoveGuideCanvasMask();
  GUIManager::SetAutoPopStateWithGuide(true);
}

void ProcessMgr::ExecuteProcessDetail(const ProcessDetail* step) {
  if (!step) return;
  GUIManager::SetAutoPopStateWithGuide(false);
  const std::string& type = step->type;
  if (type == StepType::Finger) return ShowFinger(*step);
  if (type == StepType::Dialog) return ShowDialog(*step);
  if (type == StepType::Img) {
    const std::string picture = step->valueStr;
    GUIManager::RemoveGuideCanvasMask();
    FinishCurrentProcessDetail();
    return MenuManager::ShowTutorialPanel(picture);
  }
  if (type == StepType::StartPanel) {
    GUIManager::RemoveGuideCanvasMask();
    GUIManager::findRemoveAutoPop<StartPanel>();
    GUIManager::addPop<StartPanel>().show(step->valueInt, true);
    return FinishCurrentProcessDetail();
  }
  if (type == StepType::ClosePanel) {
    GUIManager::RemoveAllAutoPop();
    GUIManager::RemoveGuideCanvasMask();
    return FinishCurrentProcessDetail();
  }
  if (type == StepType::ImgEnd) {
    const std::string picture = step->valueStr;
    GUIManager::SetAutoPopStateWithGuide(true);
    GUIManager::RemoveGuideCanvasMask();
    FinishCurrentProcessDetail();
    GUIManager::addPopByName<TutorialPanel>("Prefabs/Tutorial/" + picture);
    return;
  }
  if (type == StepType::Cutscenes) {
    GUIManager::RemoveGuideCanvasMask();
    // Only once, and only while this is still the step on screen.
    const Action done{this, [this, step] {
                        if (GetCurrentProcessDetail() == step) FinishCurrentProcessDetail();
                      }};
    return GUIManager::AddStoryGuidePrefabs(step->valueInt, done);
  }
  if (type == StepType::FingerRound) return ShowSpotlight(*step);

  // A step that this game cannot show is passed over, so that the screen is never held by nothing.
  Log::Warning("The guide's step {} of process {} has the unknown type \"{}\" and is passed over",
               userProcess.processDetailId, userProcess.processId, type);
  const bool chained = step->runnext;
  FinishCurrentProcessDetail();
  if (chained) return;
  GUIManager::RemoveGuideCanvasMask();
  GUIManager::SetAutoPopStateWithGuide(true);
}

void ProcessMgr::ShowFinger(const ProcessDetail& step) {
  Object* node = GUIManager::GetNodeTransformByPath(step.valueStr);
  if (!node || !node->ActiveInHierarchy()) {
    Log::Error("{}", step.valueStr);
    if (!step.runnext) GUIManager::RemoveGuideCanvasMask();
    return FinishCurrentProcessDetail();
  }

  GUIManager::AddCanvasRaycaster(*node, GUIManager::kGuideNodeOrder);
  if (step.TipBelow()) {
    GUIManager::AddGuideCanvasMask2(*node, step.valueInt, step.valueInt2);
  } else {
    GUIManager::AddGuideCanvasMask(*node, step.valueInt, step.valueInt2);
  }
  const bool keepsMask = step.runnext;
  GuideTap::Await(*node, {this, [this, keepsMask, &step] {
                            if (GetCurrentProcessDetail() != &step) return;
                            if (!keepsMask) GUIManager::RemoveGuideCanvasMask();
                            FinishCurrentProcessDetail();
                          }});

  if (node->Name() == kRelicBuilding) HoldRelicMapStill();
}

// The spotlight belongs to the level's tutorial, whose step its tap completes; this guide's step waits on.
void ProcessMgr::ShowSpotlight(const ProcessDetail& step) {
  Object* canvas = Object::Find(kLevelCanvas);
  Object* node = canvas ? GUIManager::GetNodeTransformByPath(step.valueStr, canvas) : nullptr;
  if (node) return GUIManager::AddGuideCanvasRoundMask(step.valueInt, step.valueInt2, *node);
  Log::Error("{}", step.valueStr);
  if (!step.runnext) GUIManager::RemoveGuideCanvasMask();
  FinishCurrentProcessDetail();
}

void ProcessMgr::ShowDialog(const ProcessDetail& step) {
  const bool keepsMask = step.runnext;
  Action done{this, [this, keepsMask, &step] {
                // Only once, and only while this is still the step on screen.
                if (GetCurrentProcessDetail() != &step) return;
                if (!keepsMask) GUIManager::RemoveGuideCanvasMask();
                FinishCurrentProcessDetail();
              }};
  GUIManager::AddGuideCanvasMask(step.valueInt, step.valueInt2, done);
  // Without a block there is nothing to tell, and nothing to wait for.
  if (step.valueInt <= 0) done();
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
