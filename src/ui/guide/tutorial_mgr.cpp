#include "ui/guide/tutorial_mgr.h"

#include "core/util/table.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "gameplay/board/board.h"
#include "gameplay/grid/square.h"
#include "ui/guide/guide_tap.h"
#include "ui/level/menu_manager.h"
#include "ui/panels/start_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// The level's own canvas, below which the spotlight's targets are found.
constexpr const char* kLevelCanvas = "CanvasMoves";

}  // namespace

void TutorialMgr::Init() {
  lsProcessDetails.clear();
  listCurTutorial.clear();
  index = 0;
  LoadTable("Json/TutorialData", lsProcessDetails);
  if (!std::exchange(listening_, true))
    Scenes::OnLoaded().Add(Unowned([this](const std::string&) { OnSceneLoaded(); }));
}

bool TutorialMgr::ExecuteTutorialId(int levelId) {
  std::vector<ProcessDetail> steps;
  for (const ProcessDetail& row : lsProcessDetails) {
    if (row.processid == levelId) steps.push_back(row);
  }
  if (steps.empty()) return false;
  listCurTutorial = std::move(steps);
  index = 0;
  ++run_;
  ExecuteTutorial(&listCurTutorial.front());
  return true;
}

void TutorialMgr::ExecuteTutorial(const ProcessDetail* step) {
  if (!step) return;
  GUIManager::SetAutoPopStateWithGuide(false);
  const std::string& type = step->type;
  if (type == StepType::Finger) return ShowFinger(*step);
  if (type == StepType::FingerRound) return ShowSpotlight(*step);
  if (type == StepType::Dialog) return ShowDialog(*step);
  if (type == StepType::Img) {
    const std::string picture = step->valueStr;
    GUIManager::RemoveGuideCanvasMask();
    FinishCurrentTutorial();
    return MenuManager::ShowTutorialPanel(picture);
  }
  if (type == StepType::StartPanel) {
    GUIManager::RemoveGuideCanvasMask();
    GUIManager::addAutoPop<StartPanel>().show(step->valueInt, true);
    return FinishCurrentTutorial();
  }
  if (type == StepType::ClosePanel) {
    GUIManager::RemoveAllAutoPop();
    GUIManager::RemoveGuideCanvasMask();
    return FinishCurrentTutorial();
  }
  DropStep(*step, "is not one that a level can show");
}

void TutorialMgr::FinishCurrentTutorial() {
  if (!IsRunning()) return;
  if (++index < std::ssize(listCurTutorial)) return ExecuteTutorial(&listCurTutorial[index]);
  // A last step that kept its mask for a next one would leave the level covered.
  if (listCurTutorial.back().runnext) GUIManager::RemoveGuideCanvasMask();
  GUIManager::SetAutoPopStateWithGuide(true);
}

Action TutorialMgr::CompletesStep(bool keepsMask) {
  return Unowned([this, keepsMask, run = run_, step = index] {
    if (run != run_ || step != index || !IsRunning()) return;
    if (!keepsMask) GUIManager::RemoveGuideCanvasMask();
    FinishCurrentTutorial();
  });
}

namespace {

// The boosters that the hands point at arm the bubble in the launcher: a tap before the first one is loaded does
// nothing, and the player would be told to shoot a booster that was never armed. Without a board nothing is waited for.
bool IsLauncherLoaded() {
  const mainscript* board = mainscript::Instance.Get();
  return !board || !board->boxCatapult || board->boxCatapult->Busy();
}

}  // namespace

void TutorialMgr::ShowFinger(const ProcessDetail& step) {
  if (IsLauncherLoaded()) return PointFinger(step);
  GUIManager::AddGuideCanvasMask(0, step.valueInt2);
  GuideWait::When(IsLauncherLoaded, Unowned([this, run = run_, at = index] {
                    if (run == run_ && at == index && IsRunning()) PointFinger(listCurTutorial[at]);
                  }));
}

void TutorialMgr::PointFinger(const ProcessDetail& step) {
  Object* node = GUIManager::GetNodeTransformByPath(step.valueStr);
  if (!node) {
    Log::Error("{}", step.valueStr);
    if (!step.runnext) GUIManager::RemoveGuideCanvasMask();
    return FinishCurrentTutorial();
  }
  // A hidden or shut button under the mask would hold the level for good: the tutorial goes on as if it was tapped.
  const Button* button = node->Get<Button>();
  if (!node->ActiveInHierarchy() || (button && !GuideTap::TakesTaps(*button))) {
    Log::Info("Level {}'s tutorial passes over {}, which takes no tap", step.processid, step.valueStr);
    return CompletesStep(step.runnext)();
  }
  GUIManager::AddCanvasRaycaster(*node, GUIManager::kGuideNodeOrder);
  GUIManager::AddGuideCanvasMask(*node, step.valueInt, step.valueInt2);
  // Lost before its tap, it is passed over the same way.
  GuideTap::Await(*node, CompletesStep(step.runnext), CompletesStep(step.runnext));
}

// The spotlight's own tap completes the step.
void TutorialMgr::ShowSpotlight(const ProcessDetail& step) {
  Object* canvas = Object::Find(kLevelCanvas);
  Object* node = canvas ? GUIManager::GetNodeTransformByPath(step.valueStr, canvas) : nullptr;
  if (!node) return DropStep(step, "points at nothing");
  GUIManager::AddGuideCanvasRoundMask(step.valueInt, step.valueInt2, *node);
}

void TutorialMgr::ShowDialog(const ProcessDetail& step) {
  Action done = CompletesStep(step.runnext);
  GUIManager::AddGuideCanvasMask(step.valueInt, step.valueInt2, done);
  // A step with nothing to tell has nothing to wait for.
  if (step.valueInt <= 0) done();
}

// Rather than hold the screen for a step that will never end, the tutorial goes on without it.
void TutorialMgr::DropStep(const ProcessDetail& step, const char* why) {
  Log::Error("Step {} of level {}'s tutorial ({} \"{}\") {}, and is passed over", index, step.processid, step.type,
             step.valueStr, why);
  if (!step.runnext) GUIManager::RemoveGuideCanvasMask();
  FinishCurrentTutorial();
}

// The overlays went with the old scene and nothing will complete the step that showed them.
void TutorialMgr::OnSceneLoaded() {
  if (!IsRunning()) return;
  listCurTutorial.clear();
  index = 0;
  GUIManager::SetAutoPopStateWithGuide(true);
}

}  // namespace popcove
