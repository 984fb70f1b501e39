// How each kind of guide step is put on the screen (a finger on a node, a spotlight, a dialog, a picture, a panel or
// a cutscene) and what ends it.
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/scroll_view.h"
#include "ui/guide/guide_tap.h"
#include "ui/guide/process_mgr.h"
#include "ui/guide/tutorial_panel.h"
#include "ui/level/menu_manager.h"
#include "ui/panels/start_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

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

}  // namespace popcove
