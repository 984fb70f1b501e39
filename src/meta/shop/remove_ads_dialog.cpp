/*
 * Decides when to offer the removal of ads, and sells it. QueueIfDue asks CanShow, which counts
 * the asks, and queues the dialog once enough have passed. Opening it resets that count and uses
 * up one of the offers allowed in this run.
 */
#include "meta/shop/remove_ads_dialog.h"

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "data/records/storage_mgr.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "meta/shop/iap_manager.h"
#include "meta/shop/shop_data_manager.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/my_item.h"

namespace popcove {
namespace {

constexpr char kNeverAgain[] = "NotShowRemoveAdsAgain";

}  // namespace

bool RemoveAdsDialog::CanShow() {
  // Asking has an effect, so call this once per occasion. If three asks are required, the first
  // two answer false; from the third on the offer is due until setup resets the count.
  ++checkShowTime;
  const Configurer& tuning = *Global::pConfigurer;
  return MyItem::GetItem(MyItemType::RemoveAd) <= 0 && !StorageMgr::GetBool(kNeverAgain) &&
         showCount < tuning.nShowRemoveADCount && checkShowTime >= tuning.nShowRemoveADByInterstitial;
}

void RemoveAdsDialog::QueueIfDue() {
  if (CanShow()) GUIManager::addAutoPop<RemoveAdsDialog>();
}

void RemoveAdsDialog::setup() {
  productId = ShopDataManager::getProductID(ShopDataManager::getCfgOneByType(ShopItemType::RemoveAd));
  // Counted on opening, not on queueing.
  ++showCount;
  checkShowTime = 0;
  CloseOn(closeButton);
  buyButton->onClick.Add({this, &RemoveAdsDialog::OnBuyButtonClick});
  priceText->Text(IAPManager::GetPriceText(productId));
}

void RemoveAdsDialog::OnBuyButtonClick() {
  IAPManager::Buy(productId, "RemoveAdsPop", {this, &RemoveAdsDialog::BuyResult});
}

void RemoveAdsDialog::BuyResult(bool succ, const cf_shopData*) {
  // After a failed purchase the dialog stays open for another try.
  if (succ) close();
}

void RemoveAdsDialog::performClose() {
  BasePop::performClose();
  if (canShow->IsOn()) StorageMgr::SetBool(kNeverAgain, true);
}

}  // namespace popcove
