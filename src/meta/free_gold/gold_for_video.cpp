/*
 * Pays gold for a watched video while the day's count lasts, then shows the time left until the
 * next day. The count is kept in DB::Other_ rather than in the component, so all instances share
 * it. A paid answer lowers it through CheckGetCount, which turns to the countdown at zero, and the
 * new-day event refills it and brings the button back.
 */
#include "meta/free_gold/gold_for_video.h"

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "core/timing/time_cycle.h"
#include "core/timing/timer.h"
#include "data/records/db.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "meta/ads/ad_manager.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/show_get_item.h"

namespace popcove {
namespace {

constexpr char kRefilledToday[] = "FailAdGetGold";
constexpr char kSource[] = "ADReviveGold";

}  // namespace

int DailyFailGetGold::receivedTimes() { return DB::Other_->FailAdGetGoldTimes(); }

void DailyFailGetGold::receivedTimes(int times) { DB::Other_->FailAdGetGoldTimes(times); }

void DailyFailGetGold::Start() {
  InitState();
  getGold = Global::pConfigurer->nGetFreeAdGold;
  // The event belongs to GTimeCycle and not to this object, so OnDestroy has to take the callback
  // off again.
  GTimeCycle::ins().onNewDay.Add({this, &DailyFailGetGold::InitState});
  GTimer::ins().addTick({this, &DailyFailGetGold::Tick}, 1, GTimer::kForever, &Self());
  getGoldText->Text("+" + std::to_string(getGold));
  adButton->onClick.Add({this, &DailyFailGetGold::OnAdButton});
  CheckGetCount(receivedTimes());
}

void DailyFailGetGold::OnDestroy() {
  GTimeCycle::ins().onNewDay.Remove({this, &DailyFailGetGold::InitState});
  GTimer::ins().removeTick({this, &DailyFailGetGold::Tick});
}

void DailyFailGetGold::InitState() {
  // True while today's refill is still to be made; setting the state closes it, so a second
  // instance on the same day leaves the count alone. The refill replaces the count, so unused
  // payouts are not carried over.
  if (GTimeCycle::ins().getEverydayState(kRefilledToday)) {
    GTimeCycle::ins().setEverydayState(kRefilledToday);
    receivedTimes(Global::pConfigurer->nGetFreeAdGoldTimes);
    ShowCountdown(false);
  }
  getCountText->Text(std::to_string(receivedTimes()));
}

int DailyFailGetGold::CheckGetCount(int n) {
  if (n > 0) return n;
  ShowCountdown(true);
  // Fills the label at once instead of at the next tick.
  Tick();
  return 0;
}

void DailyFailGetGold::ShowCountdown(bool on) {
  isCountdown = on;
  nextTimeText->Self().Active(on);
  getGoldTextObj->Active(!on);
  adButton->Interactable(!on);
  if (bInshop) {
    imageButton->Active(!on);
    nextTimeText->Self().Parent()->Active(on);
  }
}

void DailyFailGetGold::OnAdButton() {
  AdManager::instance->ShowRewardedVideo({this, &DailyFailGetGold::OnVideoAnswer},
                                         bInshop ? "ADReviveGoldInShop" : "ADReviveGold");
}

void DailyFailGetGold::OnVideoAnswer(const std::string& answer) {
  // A second answer, or one after the day's last payout, pays nothing.
  if (!AdManager::IsPaid(answer) || receivedTimes() <= 0) return;
  // With 3 left, CheckGetCount(2) returns 2 and that is stored. With 1 left, CheckGetCount(0)
  // starts the countdown and 0 is stored.
  receivedTimes(CheckGetCount(receivedTimes() - 1));
  getCountText->Text(std::to_string(receivedTimes()));
  GUIManager::addPop<ShowGetItem>().Show({{MyItemType::Gold, getGold}}, kSource);
}

void DailyFailGetGold::Tick() {
  if (isCountdown) nextTimeText->Text(GTimeCycle::GetFormatTime(GTimeCycle::ins().secondsToNextDay, true));
}

}  // namespace popcove
