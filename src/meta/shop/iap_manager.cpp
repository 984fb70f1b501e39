/*
 * Takes a purchase from the store's answer to the display of its reward. Buy hands the product to
 * the store and keeps the caller's two callbacks; buyResult calls the first with the outcome and,
 * on success, lets Grant open the reward display, whose closing calls the second. The callbacks,
 * the source tag and the display are static, so there is room for one purchase at a time.
 */
#include "meta/shop/iap_manager.h"

#include "core/scenes/global_master.h"
#include "data/config/data_cfg.h"
#include "data/records/db.h"
#include "engine/ports/store.h"
#include "meta/shop/shop_data_manager.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/show_get_item.h"

namespace popcove {
namespace {

// The store, which is told the catalogue on first use.
Store& ReadyStore() {
  static bool isReady = false;
  // The flag is set as it is tested, so the catalogue is handed over once. It must be loaded
  // before the first price or purchase is asked for, as rows added later would not reach the
  // store.
  if (!std::exchange(isReady, true)) {
    std::vector<StoreProduct> products;
    products.reserve(DataCfg::cf_shopDataList.size());
    for (const cf_shopData& row : DataCfg::cf_shopDataList)
      products.push_back({row.ProductID_Google, row.name, row.price});
    Port<Store>().Initialize(std::move(products));
  }
  return Port<Store>();
}

std::string RewardTextOf(const cf_shopData& row) {
  const cf_rewardBox* box = RewardBoxDataManager::getCfg(row.rewardBoxId);
  return box ? box->reward : "";
}

}  // namespace

std::string IAPManager::GetPriceText(const std::string& productId) { return ReadyStore().PriceText(productId); }

bool IAPManager::Buy(const std::string& productId, std::string srcTag, BuyCall buyEndCall, BuyCall buyGotItemsEndCall) {
  // An open reward display refuses a new purchase as well. The callbacks are stored only after the
  // store has accepted, so a refused call leaves those of the purchase under way alone; this
  // relies on the answer coming after Buy has returned.
  if (display || !ReadyStore().Purchase(productId, &IAPManager::buyResult)) return false;
  _srcTag = std::move(srcTag);
  _buyEndCall = std::move(buyEndCall);
  _buyGotItemsEndCall = std::move(buyGotItemsEndCall);
  return true;
}

void IAPManager::buyResult(const PurchaseResult& result) {
  const cf_shopData* row = ShopDataManager::getCfgByProductId(result.productId);
  // A paid product that the catalogue does not know counts as failed, since there is no row to
  // grant from.
  const bool succ = result.success && row;
  if (!succ) Log::Error("buyResult Purchase Failed, err: {}", result.success ? "Unknown product" : result.error);
  // Taken out before it is called, so the callback cannot run twice. On failure the second
  // callback is not called, and the next accepted purchase replaces it.
  std::exchange(_buyEndCall, nullptr)(succ, row);
  if (succ) Grant(*row, result.transactionId);
}

void IAPManager::Grant(const cf_shopData& row, const std::string& transactionId) {
  const bool isPiggyBank = TypeOf(row) == ShopItemType::GoldPig;
  const std::string rewardText = isPiggyBank ? fmt::format("0,{}", DB::Other_->PigBankGold()) : RewardTextOf(row);
  // Keeping the address of the row is sound because buyResult passes one from the catalogue, which
  // outlasts this call.
  auto handedOver = [done = std::exchange(_buyGotItemsEndCall, nullptr), bought = &row] {
    // Cleared before the callback runs, so that the callback may itself start another purchase.
    display = nullptr;
    done(true, bought);
  };
  display = GUIManager::addPop<ShowGetItem>(Unowned(handedOver));
  display->Show(ParseRewards(rewardText), _srcTag, RewardBoxType::NONE, {}, !isPiggyBank);
  // The display now owes the balance, whether it is closed early or the game is killed, and pays it once; the bank
  // is emptied in the same frame, so that the balance cannot be paid again.
  if (isPiggyBank) DB::Other_->PigBankGold(0);
  GlobalMaster::LogEventTrack("Shopping_Commodity_Reward", {{"ProductId", row.ProductID_Google},
                                                            {"IsNew", GlobalMaster::IsNew()},
                                                            {"TransactionID", transactionId},
                                                            {"CommodityItem", rewardText},
                                                            {"ProductPrice", row.price}});
}

}  // namespace popcove
