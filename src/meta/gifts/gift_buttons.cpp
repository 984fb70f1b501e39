/*
 * Shows the gift packs on offer as timed buttons and starts the popup that is due. GiftDataMgr
 * picks the gifts and DBGift keeps their records; the box rebuilds its buttons from those picks. A
 * gift needs its popup marked as shown before it can have a button, so one that pops up in a
 * refresh gains its button in a later one, such as the refresh when GiftPop closes. Expiry and
 * purchase come back through the static methods, which reach the box through ins.
 */
#include "meta/gifts/gift_buttons.h"

#include "core/scenes/global_master.h"
#include "core/timing/time_cycle.h"
#include "core/timing/timer.h"
#include "core/util/tagged_log.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "meta/gifts/gift_offers.h"
#include "meta/gifts/gift_pop.h"
#include "meta/shop/shop_data_manager.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

void GiftButtonsBox::Start() {
  ins = this;
  refresh(true);
}

void GiftButtonsBox::OnDestroy() {
  // A newer box may have taken ins before this one is destroyed, and must keep it.
  if (ins.Get() == this) ins = nullptr;
}

void GiftButtonsBox::refresh(bool canAutoPop) {
  GiftDataMgr& offers = GiftDataMgr::ins();
  offers.refresh(canAutoPop);
  DestroyButtons(buttonParent.Get());
  DestroyButtons(buttonLeftParent.Get());
  for (const cf_gift& gift : offers.buttonShowGifts) {
    if (auto* button = Instantiate<GiftButton>(giftLeftButton, buttonLeftParent.Get())) button->init(gift);
  }
  offers.tryPopGift();
}

void GiftButtonsBox::DestroyButtons(Object* parent) {
  if (!parent) return;
  for (Object* child : parent->Children()) {
    if (child->Get<GiftButton>()) child->Destroy();
  }
}

void GiftButtonsBox::tryRefresh() {
  if (ins) ins->refresh(false);
}

void GiftButtonsBox::BuySuccCallBack(bool succ, const cf_gift& gift) {
  if (!succ) return;
  // Comes before the test of ins, as the purchase has to be recorded even when there is no box.
  DBGift::ins().SetGiftDataBuy(gift);
  if (ins) ins->refreshButton(gift);
}

void GiftButtonsBox::refreshButton(const cf_gift& gift) {
  Object* last = nullptr;
  for (Object* parent : {buttonParent.Get(), buttonLeftParent.Get()}) {
    if (!parent) continue;
    for (Object* child : parent->Children()) {
      if (auto* button = child->Get<GiftButton>(); button && button->GiftId() == gift.id) last = child;
    }
  }
  if (last) last->Destroy();
  // Brings the lists up to date without the sold gift. No button is made here: a gift that moves
  // into the freed place gets one at the box's next refresh.
  GiftDataMgr::ins().refresh(false);
}

// Has to run before Start, which reads the icon and the end time set here. The record is copied,
// since the store's reference may not outlast the next record it makes.
void GiftButton::init(const cf_gift& gift) {
  cfg = gift;
  data = DBGift::ins().GetGiftData(gift);
  storeCfg = ShopDataManager::getCfg(gift.shopId);
}

void GiftButton::Start() {
  icon->Picture("GiftIcon/" + cfg.icon);
  seconds = data.SecondsLeft();
  showTimer();
  GTimer::ins().addTick({this, &GiftButton::CDTimer}, 1, GTimer::kForever, &Self());
  openBtn->onClick.Add({this, &GiftButton::openClick});
}

void GiftButton::OnDestroy() { GTimer::ins().removeTick({this, &GiftButton::CDTimer}); }

// Read from the clock rather than counted, so that a pause is taken off too.
void GiftButton::CDTimer() {
  seconds = data.SecondsLeft();
  if (seconds > 0) {
    showTimer();
    return;
  }
  // The tick goes first, because the refresh destroys the box's buttons, this one among them.
  GTimer::ins().removeTick({this, &GiftButton::CDTimer});
  GiftButtonsBox::tryRefresh();
}

void GiftButton::showTimer() { timerTxt->Text(GTimeCycle::GetFormatTime(seconds, true)); }

void GiftButton::openClick() {
  GlobalMaster::LogEventTrack("Shopping_Gift_Open", {{"ProductName", storeCfg ? storeCfg->name : ""},
                                                     {"ProductId", ShopDataManager::getProductID(storeCfg)}});
  GGLog::ins().Log(fmt::format("openClick: {}", cfg.id));
  GUIManager::addPopByName<GiftPop>("Prefabs/" + cfg.popPrefab).init(false, cfg, data, storeCfg);
}

}  // namespace popcove
