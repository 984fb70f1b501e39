#include "meta/shop/iap_manager.h"

#include <algorithm>

#include "core/scenes/global_master.h"
#include "core/util/utils.h"
#include "data/config/data_cfg.h"
#include "data/records/db.h"
#include "engine/base/text.h"
#include "engine/ports/store.h"
#include "meta/shop/shop_data_manager.h"

namespace popcove {
namespace {

// The store, which is told the catalogue on first use.
Store& ReadyStore() {
  static bool isReady = false;
  if (!std::exchange(isReady, true)) {
    std::vector<StoreProduct> products;
    for (const cf_shopData& row : DataCfg::cf_shopDataList)
      products.push_back({row.ProductID_Google, row.name, row.price});
    Port<Store>().Initialize(std::move(products));
  }
  return Port<Store>();
}

}  // namespace

std::string IAPManager::GetPriceText(const std::string& productId) { return ReadyStore().PriceText(productId); }

bool IAPManager::Buy(const std::string& productId, std::string srcTag, BuyCall buyEndCall, BuyCall buyGotItemsEndCall) {
  if (!ReadyStore().Purchase(productId, &IAPManager::buyResult)) return false;
  _srcTag = std::move(srcTag);
  _buyEndCall = std::move(buyEndCall);
  _buyGotItemsEndCall = std::move(buyGotItemsEndCall);
  return true;
}

void IAPManager::buyResult(const PurchaseResult& result) {
  const cf_shopData* row = ShopDataManager::getCfgByProductId(result.productId);
  const bool succ = result.success && row;
  if (!succ) Log::Error("buyResult Purchase Failed, err: {}", result.success ? "Unknown product" : result.error);
  std::exchange(_buyEndCall, nullptr)(succ, row);
  if (succ) Grant(*row, result.transactionId);
}

void IAPManager::Grant(const cf_shopData& row, const std::string& transactionId) {
  std::string rewardText = fmt::format("0,{}", DB::Other_->PigBankGold());
  if (static_cast<ShopItemType>(row.type) != ShopItemType::GoldPig) {
    auto box = std::ranges::find(DataCfg::cf_rewardBoxList, row.rewardBoxId, &cf_rewardBox::id);
    rewardText = box == DataCfg::cf_rewardBoxList.end() ? "" : box->reward;
  }
  for (std::string_view piece : Split(rewardText, '|')) {
    std::vector<int> pair = Utils::strSplit2Int(piece, ',');
    if (pair.size() >= 2) DB::User_->changeItem(static_cast<MyItemType>(pair[0]), pair[1], _srcTag);
  }
  std::exchange(_buyGotItemsEndCall, nullptr)(true, &row);
  GlobalMaster::LogEventTrack("Shopping_Commodity_Reward", {{"ProductId", row.ProductID_Google},
                                                            {"IsNew", GlobalMaster::IsNew()},
                                                            {"TransactionID", transactionId},
                                                            {"CommodityItem", rewardText},
                                                            {"ProductPrice", row.price}});
}

}  // namespace popcove
