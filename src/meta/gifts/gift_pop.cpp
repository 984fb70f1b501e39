#include "meta/gifts/gift_pop.h"

#include "core/scenes/base_scene.h"
#include "core/scenes/global_master.h"
#include "core/timing/time_cycle.h"
#include "core/timing/timer.h"
#include "core/util/tagged_log.h"
#include "data/records/db.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "meta/gifts/bundle_contents.h"
#include "meta/gifts/gift_buttons.h"
#include "meta/gifts/gift_offers.h"
#include "meta/shop/iap_manager.h"
#include "meta/shop/shop_data_manager.h"
#include "ui/level/menu_manager.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// The gold-for-video offer that sits under an offer made for want of gold.
constexpr char kAdGoldTemplate[] = "Prefabs/AdGetGold";

}  // namespace

void GiftPop::init(bool isAutoPop_, const cf_gift& gift, const GiftData& record, const cf_shopData* shopRow) {
  isAutoPoped = isAutoPop_;
  cfg = gift;
  data = record;
  storeCfg = shopRow;
  productId = ShopDataManager::getProductID(shopRow);
  DBGift::ins().SetGiftDataPop(gift);
}

bool GiftPop::popJudge() {
  if (cfg) return true;
  GGLog::ins().LogError("GiftPop: please call init");
  return false;
}

void GiftPop::setup() {
  priceTxt->Text(IAPManager::GetPriceText(productId));
  float discount = storeCfg && storeCfg->discount > 0 ? storeCfg->discount : 1;
  priceOldTxt->Text(MoneyStrSale(priceTxt->Text(), 1 / discount));
  CloseOn(closeBtn);
  buyBtn->onClick.Add({this, &GiftPop::buyClick});
  if (itemContent) ShowBundleContents(storeCfg, *itemContent, itemCell);
  seconds = data.SecondsLeft();
  showTimer();
  GTimer::ins().addTick({this, &GiftPop::CDTimer}, 1, GTimer::kForever, &Self());
  if (showAdGold && OpenedForShortage()) Instantiate(Template(kAdGoldTemplate), &Self());
  GlobalMaster::LogEventTrack("PopUp_Gift", {{"LevelId", DB::Other_->MaxLevel()},
                                             {"OpenType", isAutoPop ? "Auto" : " Manual"},
                                             {"OpenWay", BaseScene::SceneName()},
                                             {"PopUpType", storeCfg ? storeCfg->name : ""},
                                             {"IsNew", GlobalMaster::IsNew()}});
}

// Read from the clock rather than counted, so that a pause is taken off too.
void GiftPop::CDTimer() {
  seconds = data.SecondsLeft();
  if (seconds > 0) {
    showTimer();
    return;
  }
  GTimer::ins().removeTick({this, &GiftPop::CDTimer});
  GiftButtonsBox::tryRefresh();
}

void GiftPop::showTimer() { timerTxt->Text(GTimeCycle::GetFormatTime(seconds, true)); }

// The gift is marked as soon as the store has answered, so that it is never sold twice, whatever becomes of the reward
// display; it is marked once, whether or not it also has a button.
void GiftPop::buyClick() {
  GUIManager::RemoveAllAutoPop();
  cf_gift gift = *cfg;
  if (OpenedForShortage()) {
    auto marked = [self = Ref<GiftPop>(this), gift](bool succ, const cf_shopData*) {
      if (!succ) return;
      if (self) self->isBuy = true;
      GiftButtonsBox::BuySuccCallBack(true, gift);
    };
    IAPManager::Buy(productId, "gift", Unowned(marked), {this, &GiftPop::OnBuyCallBack});
    return;
  }
  close();
  IAPManager::Buy(productId, "gift",
                  Unowned([gift](bool succ, const cf_shopData*) { GiftButtonsBox::BuySuccCallBack(succ, gift); }));
}

void GiftPop::OnBuyCallBack(bool succ, const cf_shopData*) {
  if (succ) GGLog::ins().Log("OnBuyCallBack SetGiftDataBuy");
  close();
}

void GiftPop::performClose() {
  BasePop::performClose();
  GTimer::ins().removeTick({this, &GiftPop::CDTimer});
  if (OpenedForShortage() && !isBuy) MenuManager::WhenShopOrGoldPigClose(openShop);
  GiftButtonsBox::tryRefresh();
}

}  // namespace popcove
