/*
 * Presents rewards, with or without a box, may offer to double them for a video, and flies them to
 * their counters. Show stores the data, setup enters the first state and ChangeState leads on from
 * there, passing over states that do not apply. Grant adds the items to the player's data once,
 * whether the flight, an early close or the popup's destruction gets there first. Until then debt_
 * holds a note of what is owed, unless onGranted is set.
 */
#include "ui/reward/show_get_item.h"

#include "core/media/sound_base.h"
#include "core/timing/timer.h"
#include "data/config/feature_tables.h"
#include "data/records/db.h"
#include "engine/base/log.h"
#include "engine/draw/canvas.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "meta/ads/ad_manager.h"
#include "ui/popup/gui_manager.h"
#include "ui/popup/pop_mask.h"
#include "ui/reward/reward_box.h"
#include "ui/reward/reward_counters.h"
#include "ui/reward/reward_item.h"
#include "ui/reward/show_get_item_equip.h"

namespace popcove {
namespace {

constexpr float kMoment = 0.01f;
constexpr float kBoxOpeningTime = 2.1f;
constexpr float kArrivalTime = 0.3f;
constexpr std::size_t kMostInOneRow = 3;
constexpr float kDelayAfterVideo = 0.5f;
constexpr float kTakeOffGap = 0.05f;
constexpr float kBackdropLag = 0.5f;
constexpr float kScaleAtCounter = 0.6f;
constexpr Vec2 kEquipmentRest{0, -2.4f};
constexpr float kEquipmentScale = 1.3f;
constexpr float kRevealDelay = 0.02f;

bool IsRevealed(MyItemType kind) { return kind == MyItemType::Cloth || kind == MyItemType::Launcher; }

bool IsVideoReady() { return AdManager::instance && AdManager::instance->CanShowRewardVideo(); }

}  // namespace

void ShowGetItem::Show(RewardMap rewards, std::string source, RewardBoxType boxType, std::string placement,
                       bool claimFirst) {
  items = std::move(rewards);
  srcTag = std::move(source);
  type = boxType;
  adTag = std::move(placement);
  canShowClaim = claimFirst;
  NoteDebt();
  // A detached copy never starts, and is not told of its end.
  if (Self().IsDoomed()) EndUnseen();
}

void ShowGetItem::ShowByCfg(const cf_rewardBox* cfg, std::string source, std::string placement) {
  RewardMap rewards = RewardBoxDataManager::getRewards(cfg);
  if (!cfg) return;
  // An empty placement takes the source's name, or "ad" without one. A row that does not allow
  // doubling then clears it, and an empty placement means no video offer.
  if (placement.empty()) placement = source.empty() ? "ad" : source;
  if (cfg->canAdDouble != 1) placement.clear();
  Show(std::move(rewards), std::move(source), static_cast<RewardBoxType>(cfg->rewardBoxType), std::move(placement));
}

void ShowGetItem::ShowOne(MyItemType kind, int amount, std::string source, std::string placement) {
  addPopMask = false;
  Show({{kind, amount}}, std::move(source), RewardBoxType::NONE, std::move(placement));
}

void ShowGetItem::showOneItem(RewardMap rewards, RewardItem& icon, std::string source) {
  addPopMask = false;
  icon.Self().Parent(&Self());
  lsItems = {icon};
  goldEff->Position(icon.Position());
  // Makes setup start with the flight: no box, no offer and no claim button.
  _willstate = State::FlyItem;
  // Has to come before ShowGoldEff, which reads the items stored here.
  Show(std::move(rewards), std::move(source));
  ShowGoldEff();
}

void ShowGetItem::setup() {
  adButton->onClick.Add({this, &ShowGetItem::adButtonClick});
  claimButtonPre->onClick.Add({this, &ShowGetItem::closeAndClaim});
  claimButton->onClick.Add({this, &ShowGetItem::closeAndClaim});
  box->Active(type != RewardBoxType::NONE);
  decoration->Active(addPopMask);
  ChangeState(_willstate);
}

// Enters a state and may pass straight on to the next; the nested call then sets the buttons. With
// no box and no placement, one call runs from OpenBoxPre through ShowAD to ShowClaim, and on to
// FlyItem if canShowClaim is false.
void ShowGetItem::ChangeState(State state) {
  using enum State;
  bool hasBox = type != RewardBoxType::NONE;
  _state = state;
  switch (state) {
    case OpenBoxPre:
      if (!hasBox) {
        setItems();
        ShowGoldEff();
        return ChangeState(ShowAD);
      }
      // Must be clickable, because open does nothing on a box that is not.
      box->init(type, true, *items);
      After(kMoment, {this, &ShowGetItem::OpenBox});
      break;
    case OpenBoxing:
      StartRoutine(flyGotItems());
      break;
    case ShowAD:
      if (adTag.empty()) {
        Log::Info("IsNullOrEmpty");
        return ChangeState(ShowClaim);
      }
      if (IsVideoReady()) break;
      // A placement was given but no video is ready, so the player gets the claim button and the
      // rewards do not fly off unasked.
      canShowClaim = true;
      return ChangeState(ShowClaim);
    case ShowClaim:
      if (!canShowClaim) return ChangeState(FlyItem);
      break;
    case FlyItem:
      StartRoutine(ItemFly());
      break;
    case End:
      break;
  }
  setButtonsState();
}

void ShowGetItem::setButtonsState() {
  adButton->Active(_state == State::ShowAD);
  claimButtonPre->Active(_state == State::ShowAD);
  claimButton->Active(_state == State::ShowClaim);
}

void ShowGetItem::OpenBox() {
  box->open();
  SoundBase::Play(&SoundBase::openbox);
  ChangeState(State::OpenBoxing);
}

// Brings the icons out one by one. Two rewards take about 3.3 seconds: 2.1 for the box, 0.3 for
// each arrival and 0.3 x 2 at the end.
Routine ShowGetItem::flyGotItems() {
  co_await Seconds(kBoxOpeningTime);
  for (const auto& [kind, count] : *items) {
    RewardItem& icon = RewardItem::create(Self(), kind, count);
    lsItems.push_back(icon);
    icon.Position(boxItemStartPos->Position());
    icon.Self().LocalScale(0);
    icon.flyIn(kArrivalTime, boxItemFlyPos->Position(), *itemRootBox);
    co_await Seconds(kArrivalTime);
  }
  co_await Seconds(kArrivalTime * static_cast<float>(items->size()));
  ChangeState(State::ShowAD);
}

void ShowGetItem::setItems() {
  // Up to three share one row. Beyond that the first row takes half, rounded down: five split into
  // two and three.
  std::size_t inFirstRow = items->size() <= kMostInOneRow ? items->size() : items->size() / 2;
  itemRoot2->Active(inFirstRow < items->size());
  for (const auto& [kind, count] : *items) {
    RewardItem& icon = RewardItem::create(lsItems.size() < inFirstRow ? *itemRoot1 : *itemRoot2, kind, count);
    icon.Self().LocalScale(0);
    // The number of icons so far sets the delay, so the third one starts after 0.1 seconds.
    Tweens::Scale(icon.Self(), 1, kArrivalTime).Ease(Ease::OutBack).Delay(kTakeOffGap * std::ssize(lsItems));
    lsItems.push_back(icon);
  }
}

void ShowGetItem::ShowGoldEff() {
  if (!items->Contains(MyItemType::Gold)) return;
  SoundBase::Play(&SoundBase::goldMore);
  goldEff->Play();
}

void ShowGetItem::adButtonClick() {
  AdManager::instance->ShowRewardedVideo({this, &ShowGetItem::OnVideoAnswer}, adTag);
}

void ShowGetItem::OnVideoAnswer(const std::string& answer) {
  // The answer may arrive after the player has claimed or the popup has closed, and then changes
  // nothing.
  if (_state != State::ShowAD || IsClosed()) return;
  adButton->Active(false);
  // Unpaid, the state stays ShowAD with claimButtonPre still active, so the single amount can be
  // claimed.
  if (!AdManager::IsPaid(answer)) return;
  _rewardScale = 2;
  // Noted again so that the debt carries the doubled scale.
  NoteDebt();
  for (const Ref<RewardItem>& icon : lsItems) icon->doubleCount();
  // Counts only when ShowClaim passes straight on to the flight; a click on the claim button
  // replaces it with kMoment.
  flyItemDeley = kDelayAfterVideo;
  ChangeState(State::ShowClaim);
}

void ShowGetItem::closeAndClaim() {
  StopAllRoutines();
  flyItemDeley = kMoment;
  ChangeState(State::FlyItem);
}

Routine ShowGetItem::ItemFly() {
  co_await Seconds(flyItemDeley);
  // Granted before take-off, so closing the popup in mid-flight costs the player nothing.
  Grant();
  box->close();
  Tweens::Fade(*decoration, 0, kArrivalTime);
  ChangeState(State::End);

  // All leave their rows at once, or those still waiting would close ranks.
  for (const Ref<RewardItem>& icon : lsItems) icon->Self().Parent(&Self());
  float total = flyTime;
  for (const Ref<RewardItem>& icon : lsItems) {
    FlyOut(*icon);
    total += kTakeOffGap;
    co_await Seconds(kTakeOffGap);
  }
  if (std::exchange(addPopMask, false) && popMask) popMask->close(total + kBackdropLag);
  co_await Seconds(total);
  close();
}

void ShowGetItem::FlyOut(RewardItem& icon) {
  SoundBase::Play(icon.tp == MyItemType::Gold ? &SoundBase::getgold : &SoundBase::getprop);
  if (IsRevealed(icon.tp)) return icon.move(flyTime, kEquipmentRest, kEquipmentScale);
  // What has no counter shrinks to nothing on its way.
  float endScale = RewardCounters::HasCounter(icon.tp) ? kScaleAtCounter : 0;
  icon.fly(flyTime, flyPos2->Position(), counters->Receive(icon.tp), true, endScale);
}

void ShowGetItem::NoteDebt() {
  if (onGranted) return debt_.StrikeOff();
  debt_.Note(*items, _rewardScale, srcTag);
}

void ShowGetItem::Grant() {
  // The flag is set before anything else happens, so a call that comes back through onGranted
  // cannot add the items twice.
  if (!items || std::exchange(granted_, true)) return;
  debt_.StrikeOff();
  DB::User_->addItems(*items, _rewardScale, srcTag);
  onGranted();
}

void ShowGetItem::performClose() {
  StopAllRoutines();
  Grant();
  // In End the icons may already have brought up the counters, which move to the popup's parent
  // before the popup closes.
  if (_state == State::End) counters->Linger(*Self().Parent());
  BasePop::performClose();
  if (items) RevealEquipment();
}

void ShowGetItem::OnDestroy() { EndUnseen(); }

void ShowGetItem::EndUnseen() {
  if (!items || IsClosed()) return;
  // With onGranted set, nothing is added here, just as NoteDebt keeps no note in that case.
  if (!onGranted) Grant();
  debt_.StrikeOff();
  // Whatever was queued behind it has been destroyed with it.
  onCloseAction.Remove(GUIManager::popAuto);
  OnClosed();
}

void ShowGetItem::RevealEquipment() const {
  bool isFirst = true;
  for (const auto& item : *items) {
    if (!IsRevealed(item.first)) continue;
    // Clears the queue once, before any of the delayed reveals run, so none of the new popups is
    // lost. The first opens directly and the others queue as automatic ones.
    if (isFirst) GUIManager::RemoveAllAutoPop();
    // The item is copied, since this popup and its items may be gone when the delay ends.
    auto reveal = [item, isFirst] {
      auto& popup = isFirst ? GUIManager::addPop<ShowGetItemEquip>() : GUIManager::addAutoPop<ShowGetItemEquip>();
      popup.show(item.first, item.second);
    };
    GTimer::ins().addDelayForceExecute(Unowned(reveal), kRevealDelay);
    isFirst = false;
  }
}

}  // namespace popcove
