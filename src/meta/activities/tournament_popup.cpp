/*
 * Shows the tournament in one popup whose look follows the saved state: a waiting prize, no open
 * period, collecting to qualify, gold to claim, or the ranking. Fill picks the state and sets
 * leave_, the action behind both the close button and the back key. A prize goes from ShowResult
 * through TakeReward to AfterCheckTakeReward, after which leaving either closes the popup or fills
 * it again for the open period.
 */
#include "meta/activities/tournament_popup.h"

#include <fmt/core.h>

#include "core/events/event_bus.h"
#include "core/media/res_manager.h"
#include "data/config/data_cfg.h"
#include "data/config/reward_boxes.h"
#include "data/records/db.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/progress_bar.h"
#include "meta/activities/activity_store.h"
#include "meta/activities/countdown.h"
#include "meta/activities/ranking_list.h"
#include "meta/activities/rivals.h"
#include "ui/avatar/editor_user_name.h"
#include "ui/guide/tutorial_panel.h"
#include "ui/panels/start_panel.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/show_get_item.h"

namespace popcove {
namespace {

constexpr float kPrizeDelay = 1;
constexpr float kQualifyingTimerY = -91;
constexpr float kRankingTimerY = -278;

ActivityBubbleData& Tournament() { return DBActivity::ins().bubbleCollect; }

std::string TargetName(ItemColor color) {
  // Shifting by one constant works only while both enumerations list the colours in the same order
  // without gaps between them.
  constexpr int kOffset = static_cast<int>(ActivityTargetType::BlueBubble) - static_cast<int>(ItemColor::BLUE);
  return NameOf(static_cast<ActivityTargetType>(static_cast<int>(color) + kOffset));
}

}  // namespace

void ActivityBubbleCollect::setup() {
  closeBtn->onClick.Add({this, &ActivityBubbleCollect::onBackKey});
  okBtn->onClick.Add({this, &ActivityBubbleCollect::ClickOk});
  tipBtn->onClick.Add({this, &ActivityBubbleCollect::ClickTip});
  Fill();
}

void ActivityBubbleCollect::onBackKey() { leave_(); }

void ActivityBubbleCollect::performClose() {
  // The base close goes first, because a side button that hears the event checks whether its popup
  // is closed before it queues another.
  BasePop::performClose();
  EEvent::Execute(EEventName::FreshBubbleCollectButton);
}

void ActivityBubbleCollect::Fill() {
  const ActivityBubbleData& data = Tournament();
  ShowTarget(data.IsRankRewardWaiting() || !data.isOpen);
  // Fill can run a second time in the same popup, so what an earlier state switched on is hidden
  // first.
  okBtn->Active(false);
  textRank->Active(false);
  // Comes before the test of isOpen, as a new period may have begun while the last one's prize
  // still waits.
  if (data.IsRankRewardWaiting()) return ShowResult();

  closeBtn->Active(true);
  leave_ = {this, &BasePop::close};
  if (!data.isOpen) return ShowClosed();
  if (!data.isFinishOpenTarget) return ShowQualifying();
  if (!data.bTakeFinishOpenTargetReward) return ShowQualified();
  ShowRanking(false);
  OfferPlay("Play");
}

// Once a period is over, the header tells what it asked for, as the rows of its ranking do; a period that has begun
// since has a target of its own.
void ActivityBubbleCollect::ShowTarget(bool hasEnded) {
  const ActivityBubbleData& data = Tournament();
  // Falls back on the current target when there is no older one; with neither, the icon and rule
  // are hidden.
  const cf_activityTarget* target = hasEnded && data.tarCfgOld ? data.tarCfgOld : data.tarCfg;
  icon->Active(target != nullptr);
  rule->Self().Active(target != nullptr);
  if (!target) return;
  icon->Picture(ResManager::getBubbleCollectIcon(static_cast<ItemColor>(target->targetType), true));
  rule->Text(hasEnded ? kEndedRule : kOpenRule);
}

void ActivityBubbleCollect::ShowResult() {
  // There is no close button until AfterCheckTakeReward brings it back, once the prize is dealt
  // with.
  closeBtn->Active(false);
  ShowRanking(true);
  // Has to follow ShowRanking, which switches the timer on.
  timeAndTip->Active(false);
  // Read after ShowRanking, which stores the place it works out in lastRank.
  int place = Tournament().lastRank;
  textRank->Active(true);
  textRank->Text(
      fmt::format("Your last ranking was {}{}", place, place == BubbleCollectAIManager::kLastPlace ? "+" : ""));
  After(kPrizeDelay, {this, &ActivityBubbleCollect::TakeReward});
}

void ActivityBubbleCollect::ShowClosed() {
  // Called for its choice of the qualifying half; the timer it starts is hidden right after, as
  // there is no period to count down.
  FreshTimeAndTip(true);
  timeAndTip->Active(false);
  slider->Value(0);
  desc->Text("wait for next open");
}

void ActivityBubbleCollect::ShowQualifying() {
  const ActivityBubbleData& data = Tournament();
  int needed = data.tarCfg->openTarget;
  desc->Text(fmt::format("Collect {} {}/{} to open activity", TargetName(data.TargetColor()), data.score, needed));
  slider->Value(data.QualifyingProgress());
  FreshTimeAndTip(true);
  OfferPlay("Play");
}

void ActivityBubbleCollect::ShowQualified() {
  desc->Text("Congratulations! You qualified for the tournament!.");
  slider->Value(1);
  FreshTimeAndTip(true);
  OfferPlay("Claim");
  // Closing the popup or pressing back claims the gold too, instead of leaving it behind.
  leave_ = {this, &ActivityBubbleCollect::ClickOk};
}

void ActivityBubbleCollect::ShowRanking(bool isLast) {
  FreshTimeAndTip(false);
  // A reference, so that getSortRankData writes the place straight into the tournament's record.
  int& place = Tournament().lastRank;
  scroll->init(BubbleCollectAIManager::getSortRankData(place), isLast);
  // Places count from 1 and rows from 0. Without rivals' data the list is empty and the place is
  // 60, so there is no jump.
  if (place <= scroll->ItemCount()) scroll->JumpTo(place - 1);
}

void ActivityBubbleCollect::FreshTimeAndTip(bool up) {
  // The two halves of the popup take turns: `up` shows the qualifying one, otherwise the ranking.
  // The timer is shared and moves between them.
  openTargetTrans->Active(up);
  openTrans->Active(!up);
  timeAndTip->Active(true);
  timeAndTip->LocalPosition({timeAndTip->LocalPosition().x, up ? kQualifyingTimerY : kRankingTimerY});
  ActivityCountdown::Show(*textTime, Tournament());
}

void ActivityBubbleCollect::OfferPlay(const std::string& label) {
  okBtn->Active(true);
  okBtn->Self().GetInChildren<Label>()->Text(label);
}

void ActivityBubbleCollect::TakeReward() {
  int place = Tournament().lastRank;
  const cf_act_cb_reward* prize = DataCfg::cf_act_cb_rewardDic.Find(place);
  const cf_rewardBox* box = prize ? RewardBoxDataManager::getCfg(prize->rewardBoxId) : nullptr;
  // A place without a row in the table, or whose box is not found, wins nothing. It is settled
  // here, since no display will do it.
  if (!box) {
    Tournament().SettleRankReward();
    return AfterCheckTakeReward();
  }
  auto& display = GUIManager::addPop<ShowGetItem>({this, &ActivityBubbleCollect::AfterCheckTakeReward});
  // Saved together with the items, so the prize is neither lost nor paid again, whenever the run ends.
  display.onGranted = {&Tournament(), &ActivityBubbleData::SettleRankReward};
  display.ShowByCfg(box, "Opreation_Collectiong", "ADOperationBox");
  Tournament().ReportStage(ActivityBubbleData::Stage::Ranked, place);
}

void ActivityBubbleCollect::AfterCheckTakeReward() {
  closeBtn->Active(true);
  // Leaving the result leads on to a period that is already open, and closes the popup only when
  // there is none.
  leave_ = Tournament().isOpen ? Action{this, &ActivityBubbleCollect::ShowNewPeriod} : Action{this, &BasePop::close};
}

void ActivityBubbleCollect::ShowNewPeriod() {
  Fill();
  // Marks the new period as seen, so that closing this popup does not make the side button
  // announce it again.
  Tournament().IsShowGuide(true);
}

void ActivityBubbleCollect::ClickTip() {
  GUIManager::addPopByName<TutorialPanel>("Prefabs/Tutorial/TutorialPanel_CollectBubbles");
}

void ActivityBubbleCollect::ClickOk() {
  if (DB::User_->Name().empty()) {
    // ClickOk is its own callback here, so after the editor it starts from the top and asks again
    // if the name is still empty.
    GUIManager::addPop<EditorUserName>({this, &ActivityBubbleCollect::ClickOk});
    return;
  }
  // The button serves for both "Play" and "Claim"; without gold to claim it goes straight to the
  // start panel.
  if (!Tournament().IsOpenRewardWaiting()) return ShowStartPanel();
  Tournament().ReportStage(ActivityBubbleData::Stage::Qualified, 1);
  auto& display = GUIManager::addPop<ShowGetItem>({this, &ActivityBubbleCollect::ShowStartPanel});
  // The claim is recorded when the gold is granted, not when the button is pressed.
  display.onGranted = {&Tournament(), &ActivityBubbleData::OnOpenRewardGranted};
  display.Show({{MyItemType::Gold, kQualifyingGold}}, "CollectBubblesOpenReward");
}

void ActivityBubbleCollect::ShowStartPanel() {
  // Over an open start panel, closing this popup is enough to get back to it. Elsewhere the panel
  // is queued for the player's highest level.
  if (!isStartPanelOpen) {
    int level = DB::Other_->MaxLevel();
    DB::Other_->OpenLevel(level);
    GUIManager::addAutoPop<StartPanel>().show(level, true);
  }
  close();
}

}  // namespace popcove
