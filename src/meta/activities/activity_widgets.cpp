/*
 * Draws the activities' state, read from the shared records in DBActivity, on side buttons and the
 * win panel. The tournament's button redraws on an event that its popup raises on closing, and the
 * flower's button redraws at each new day. The win panel's line is filled once, when it starts.
 */
#include "meta/activities/activity_widgets.h"

#include <fmt/core.h>

#include "core/events/event_bus.h"
#include "core/media/res_manager.h"
#include "core/timing/time_cycle.h"
#include "engine/anim/rig.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/progress_bar.h"
#include "meta/activities/activity_store.h"
#include "meta/activities/countdown.h"
#include "meta/activities/flower.h"
#include "meta/activities/tournament_popup.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

void ButtonBubbleCollect::Start() {
  btn->onClick.Add({this, &ButtonBubbleCollect::bubbleButtonClick});
  ShowState();
  EEvent::Register(EEventName::FreshBubbleCollectButton, {this, &ButtonBubbleCollect::ShowState});
}

// The event bus outlives this button, so the handler is taken out with the same object and method
// that Start registered.
void ButtonBubbleCollect::OnDestroy() {
  EEvent::Remove(EEventName::FreshBubbleCollectButton, {this, &ButtonBubbleCollect::ShowState});
}

void ButtonBubbleCollect::ShowState(const Json&) {
  const ActivityBubbleData& data = DBActivity::ins().bubbleCollect;
  Active(data.isOpen && !data.IsRankRewardWaiting());
  // A waiting prize comes before a period that is already open. Closing the popup raises the event
  // that runs this again, and then the button can return.
  if (data.IsRankRewardWaiting()) return ShowPopActivity();
  if (!data.isOpen) return;
  if (!data.IsShowGuide() || data.IsOpenRewardWaiting()) ShowPopActivity();

  icon->Picture(ResManager::getBubbleCollectIcon(data.TargetColor(), false));
  slider->Active(!data.isFinishOpenTarget);
  if (data.isFinishOpenTarget) return ActivityCountdown::Show(*textTime, data);
  // The countdown writes to this same label, so it must be off before the score goes there.
  ActivityCountdown::Stop(*textTime);
  textTime->Text(fmt::format("{}/{}", data.score, data.tarCfg->openTarget));
  slider->Value(data.QualifyingProgress());
}

void ButtonBubbleCollect::ShowPopActivity() {
  // A second copy that hears the same event finds the first one's popup still open and leaves it
  // at that.
  if (popup_ && !popup_->IsClosed()) return;
  auto& popup = GUIManager::addAutoPop<ActivityBubbleCollect>();
  popup.show(isStartPanelOpen);
  popup_ = popup;
  // Marks the period as announced; StartPeriod clears the mark for the next one.
  DBActivity::ins().bubbleCollect.IsShowGuide(true);
}

void ButtonBubbleCollect::bubbleButtonClick() { GUIManager::addPop<ActivityBubbleCollect>().show(isStartPanelOpen); }

void ButtonFlower::Start() {
  btn->onClick.Add(FlowerCom::ShowTip);
  ShowState();
  GTimeCycle::ins().onNewDay.Add({this, &ButtonFlower::ShowState});
}

void ButtonFlower::ShowState() {
  const ActivityFlowerData& data = DBActivity::ins().flower;
  Active(data.isOpen);
  if (!data.isOpen) return;
  flower->Skin(FlowerCom::SkinOf(data.tarCfg->targetType));
  ActivityCountdown::Show(*textTime, data);
}

void BubbleColletScore::Start() {
  const ActivityBubbleData& data = DBActivity::ins().bubbleCollect;
  // Zero alpha leaves the object active. The early return below then also leaves goHide1 and
  // goHide2 as they were.
  canvasGroup->Alpha(data.isOpen ? 1 : 0);
  if (!data.isOpen) return;
  icon->Picture(ResManager::getBubbleCollectIcon(data.TargetColor(), true));
  // A score of 57 with an oldScore of 45 shows 12.
  textScore->Text(std::to_string(data.score - data.oldScore));
  if (goHide1) goHide1->Active(false);
  if (goHide2) goHide2->Active(false);
}

}  // namespace popcove
