// How each kind of guide step is put on the screen (a finger on a node, a spotlight, a dialog, a picture, a panel or
// a cutscene) and what ends it.
#include <algorithm>
#include <vector>

#include "core/scenes/scene_mgr.h"
#include "data/records/db.h"
#include "data/records/level.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "ui/guide/guide_tap.h"
#include "ui/guide/process_mgr.h"
#include "ui/guide/tutorial_panel.h"
#include "ui/level/menu_manager.h"
#include "ui/panels/start_panel.h"
#include "ui/popup/base_pop.h"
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

bool IsClosed(const Ref<BasePop>& pop) { return !pop || pop->Self().IsDoomed(); }

// Rewards fly to their counters on a layer of their own above everything, a guide's cards too.
bool RewardsInFlight() {
  const Object* layer = SceneMgr::tfTopRoot.Get();
  return layer && std::ranges::any_of(layer->Children(), [](const Object* flyer) { return !flyer->IsDoomed(); });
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
    // It stands for the start panel that the map would open by itself, queued or still to come.
    GUIManager::findRemoveAutoPop<StartPanel>();
    DB::Level_->isNeedAutoPlay = false;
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

// While the screen still plays back what happened before it opened (the head's walk, a level's stars growing), what
// the hand would point at may not be built yet, or not yet be what the player's result makes it. So the hand waits,
// under the step's dim, for the playback to end, and then finds out whether its button takes a tap at all.
void ProcessMgr::ShowFinger(const ProcessDetail& step) {
  if (GUIManager::isCanAutoPop) return PointFinger(step);
  GUIManager::AddGuideCanvasMask(0, step.valueInt2);
  const Action point{this, [this, &step] {
                       if (GetCurrentProcessDetail() == &step) PointFinger(step);
                     }};
  GuideWait::When([] { return GUIManager::isCanAutoPop; }, point);
}

void ProcessMgr::PointFinger(const ProcessDetail& step) {
  Object* node = GUIManager::GetNodeTransformByPath(step.valueStr);
  if (!node || !node->ActiveInHierarchy()) {
    Log::Error("{}", step.valueStr);
    return PassOverFinger(step);
  }
  // A decoration opens its claim only at three stars, and a claim is made once: a hand there would wait for good.
  if (const Button* button = node->Get<Button>(); button && !GuideTap::TakesTaps(*button)) {
    Log::Info("The guide's hand passes over {}, which takes no tap", step.valueStr);
    return PassOverFinger(step);
  }

  GUIManager::AddCanvasRaycaster(*node, GUIManager::kGuideNodeOrder);
  if (step.TipBelow()) {
    GUIManager::AddGuideCanvasMask2(*node, step.valueInt, step.valueInt2);
  } else {
    GUIManager::AddGuideCanvasMask(*node, step.valueInt, step.valueInt2);
  }
  std::vector<Ref<BasePop>> opened;
  for (BasePop* pop : GUIManager::OpenPopups()) opened.emplace_back(pop);
  const Action tapped{this, [this, &step, opened] {
                        if (GetCurrentProcessDetail() != &step) return;
                        if (!step.runnext) {
                          GUIManager::RemoveGuideCanvasMask();
                          return FinishCurrentProcessDetail();
                        }
                        // What the tap pays, such as a decoration's gold, is saved in this frame, and so is the
                        // guide's passing of it: a restart in the seconds that the tap plays out must find both.
                        FollowTap(FinishToNextProcessDetail(), opened);
                      }};
  const Action lost{this, [this, &step] {
                      if (GetCurrentProcessDetail() != &step) return;
                      Log::Info("The guide's hand lets go of {}, which no longer takes a tap", step.valueStr);
                      PassOverFinger(step);
                    }};
  GuideTap::Await(*node, tapped, lost);

  if (node->Name() == kRelicBuilding) HoldRelicMapStill();
}

// Like a tapped one: the next step follows under `runnext`, else the guide waits for its trigger.
void ProcessMgr::PassOverFinger(const ProcessDetail& step) {
  if (!step.runnext) GUIManager::RemoveGuideCanvasMask();
  FinishCurrentProcessDetail();
}

// What the tap set going, such as the gold that a decoration pays flying to its counter, plays out in full view before
// the next step covers it: the guide's mask clears and lets the popups that the tap opened above it, and still holds
// the rest of the screen. The guide has already moved on to `next`, which runs once it is over.
void ProcessMgr::FollowTap(const ProcessDetail* next, std::vector<Ref<BasePop>> before) {
  // The tap's other handlers may run after the guide's own: what they open is open by the end of the frame.
  const Action look{this, [this, next, before] { LetTapPlayOut(next, before); }};
  GuideWait::When([] { return true; }, look);
}

void ProcessMgr::LetTapPlayOut(const ProcessDetail* next, const std::vector<Ref<BasePop>>& before) {
  if (GetCurrentProcessDetail() != next) return;
  std::vector<Ref<BasePop>> shown;
  for (BasePop* pop : GUIManager::OpenPopups()) {
    if (std::ranges::find(before, Ref<BasePop>(pop)) == before.end()) shown.emplace_back(pop);
  }
  auto over = [shown] { return std::ranges::all_of(shown, IsClosed) && !RewardsInFlight(); };
  if (over()) return RunChained(next);

  GUIManager::AddGuideCanvasMask(0, 0);
  for (const Ref<BasePop>& pop : shown) GUIManager::AddCanvasRaycaster(pop->Self(), GUIManager::kGuideNodeOrder);
  const Action then{this, [this, next] {
                      if (GetCurrentProcessDetail() == next) RunChained(next);
                    }};
  GuideWait::When(over, then);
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
