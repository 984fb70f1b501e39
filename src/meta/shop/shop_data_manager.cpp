/*
 * Searches the shop table from its start for a row with a given id, type or product id.
 */
#include "meta/shop/shop_data_manager.h"

#include <algorithm>

#include "data/config/data_cfg.h"

namespace popcove {
namespace {

// The member pointer picks the column to compare. The answer points into the table itself, so it
// holds only while the table is unchanged.
template <class Field, class Value>
const cf_shopData* FirstRow(Field cf_shopData::*field, Value value) {
  auto row = std::ranges::find(DataCfg::cf_shopDataList, value, field);
  return row == DataCfg::cf_shopDataList.end() ? nullptr : &*row;
}

}  // namespace

const cf_shopData* ShopDataManager::getCfg(int id) { return FirstRow(&cf_shopData::id, id); }

const cf_shopData* ShopDataManager::getCfgOneByType(ShopItemType type) {
  return FirstRow(&cf_shopData::type, static_cast<int>(type));
}

const cf_shopData* ShopDataManager::getCfgByProductId(std::string_view productId) {
  return FirstRow(&cf_shopData::ProductID_Google, productId);
}

}  // namespace popcove
