#include "homeland/slot/slot_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "homeland/island/raid_visit.h"
#include "homeland/slot/reel.h"
#include "homeland/slot/refill_timer.h"
#include "homeland/slot/slot_resources.h"
#include "homeland/slot/slot_show.h"
#include "homeland/slot/slot_store.h"
#include "homeland/slot/spin_model.h"

namespace popcove {
namespace {

// A raid takes the screen away, and the player should first see what has won it.
constexpr double kPauseBeforeRaid = 0.8;

bool IsRaid(const cf_slotReward* reward) {
  return reward && (reward->rewardType == SlotRewardType::ATTACK || reward->rewardType == SlotRewardType::STEAL);
}

// What a spin that was cut short is made good with. A raid cannot be kept for later, so its spin is given back, until
// the visit has used a try.
RewardMap Compensation(const cf_slotReward* reward) {
  if (IsRaid(reward)) return {{MyItemType::Slot, 1}};
  const std::optional<MyItemType> item = reward ? ItemOf(reward->rewardType) : std::nullopt;
  return item ? RewardMap{{*item, reward->reward}} : RewardMap();
}

}  // namespace

SlotPanel* SlotPanel::show(Object& pa) { return Instantiate<SlotPanel>(Template("Prefabs/SlotPanel"), &pa); }

void SlotPanel::Start() {
  bg->Picture(Slot::ResManager::ins().LoadBg());
  slotController->init({this, &SlotPanel::scrollEndCall});
  startBtn->onClick.Add({this, &SlotPanel::startClick});
  DBSlot::ins().readData();
  ShowCounts();
  DBSlot::ins().onChangeItem.Add({this, &SlotPanel::onChangeItem});
  SlotCDTimer::ins().addListener({this, &SlotPanel::onCd});
  isListening_ = true;
}

void SlotPanel::OnDestroy() {
  if (!isListening_) return;
  DBSlot::ins().onChangeItem.Remove({this, &SlotPanel::onChangeItem});
  SlotCDTimer::ins().removeListener({this, &SlotPanel::onCd});
}

// The reels are asked, rather than waited for: one that was given no cell never reports a stop.
bool SlotPanel::IsSpinning() const { return isPayDue_ || slotController->IsTurning(); }

void SlotPanel::Update() { startBtn->Interactable(!IsSpinning()); }

void SlotPanel::startClick() {
  if (IsSpinning()) return;
  if (!DBSlot::ins().changeItem(MyItemType::Slot, -1, /*notifyGame=*/true, /*canBeyondMax=*/true)) {
    GGLog::ins().LogY("no slot count");
    return effects->Refuse();
  }
  GGLog::ins().Log("----------------------------");
  const std::vector<int>& results = DataManagerSlot::ins().getOneResults();
  GGLog::ins().LogFormat("rs: {} ", fmt::join(results, " "));
  isTriple_ = std::ranges::adjacent_find(results, std::not_equal_to()) == results.end();
  owed_.Note(Compensation(DataManagerSlot::ins().Reward()), 1, DataManagerSlot::kSource);
  slotController->startScroll(results);
  if (IsSpinning()) effects->Spin();
}

void SlotPanel::scrollEndCall() {
  const cf_slotReward* reward = DataManagerSlot::ins().Reward();
  effects->Result(reward, isTriple_);
  if (!IsRaid(reward)) return Pay();
  isPayDue_ = true;
  After(kPauseBeforeRaid, {this, &SlotPanel::Pay});
}

void SlotPanel::Pay() {
  isPayDue_ = false;
  if (IsRaid(DataManagerSlot::ins().Reward())) {
    GDataIslandAttack::ins().HoldSpin(std::exchange(owed_, {}));
  } else {
    owed_.StrikeOff();
  }
  DataManagerSlot::ins().rewardGet();
}

// Not from the event's count, which is out of date when an earlier listener has changed it again.
void SlotPanel::ShowCounts() {
  coinTxt->Text(fmt::format("Coin: {}", DBSlot::ins().getItem(MyItemType::Gold)));
  slotCountTxt->Text(fmt::format("Count: {}", DBSlot::ins().getItem(MyItemType::Slot)));
}

void SlotPanel::onCd(bool isFull, const std::string& timeFormat) {
  cdTxt->Text(timeFormat);
  cdPlate->Active(!isFull);
}

}  // namespace popcove
