/*
 * Offers a help pack after a game over and leads on to the level's start panel, whether or not the
 * pack is bought. TryShow is both the way in and the way out: setup clears the static canShow, so
 * when performClose calls TryShow again, it goes to the panel instead of making the offer once
 * more.
 */
#include "meta/gifts/give_up_offer.h"

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "meta/gifts/bundle_contents.h"
#include "meta/gifts/gift_offers.h"
#include "meta/gifts/gift_store.h"
#include "meta/shop/iap_manager.h"
#include "meta/shop/shop_data_manager.h"
#include "ui/panels/start_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

void GiftPopNoGiveUp::TryShow() {
  if (DBGift::ins().hasPopup(GiftDataMgr::kNoviceGift) && canShow &&
      DB::Other_->MaxLevel() >= Global::pConfigurer->nDontGiveUpUnlockLevel) {
    GUIManager::addPop<GiftPopNoGiveUp>();
  } else {
    StartPanel::ShowAfterGameOver();
  }
}

void GiftPopNoGiveUp::setup() {
  canShow = false;
  const cf_shopData* row = ShopDataManager::getCfgOneByType(ShopItemType::NoGiveUp);
  ProductId = ShopDataManager::getProductID(row);
  CloseOn(closeButton);
  okButton->onClick.Add({this, &GiftPopNoGiveUp::OnOkButtonClick});
  priceText->Text(IAPManager::GetPriceText(ProductId));
  if (itemContent) ShowBundleContents(row, *itemContent, itemCell);
}

void GiftPopNoGiveUp::OnOkButtonClick() {
  // The empty third argument is where GiftPop marks its gift as bought; this pack has no gift
  // record to mark.
  IAPManager::Buy(ProductId, "DontGiveUp", {}, {this, &GiftPopNoGiveUp::BuyResult});
}

void GiftPopNoGiveUp::BuyResult(bool succ, const cf_shopData*) {
  // A failed purchase leaves the offer open for another try.
  if (succ) close();
}

void GiftPopNoGiveUp::performClose() {
  BasePop::performClose();
  TryShow();
}

}  // namespace popcove
