#pragma once

#include <string>
#include <string_view>

#include "core/types/shop_types.h"
#include "data/config/feature_tables.h"

namespace popcove {

inline ShopItemType TypeOf(const cf_shopData& row) { return static_cast<ShopItemType>(row.type); }

// Look-ups in the catalogue. Each answers the first row that matches, or null.
class ShopDataManager {
 public:
  static const cf_shopData* getCfg(int id);
  static const cf_shopData* getCfgOneByType(ShopItemType type);
  static const cf_shopData* getCfgByProductId(std::string_view productId);
  // Empty for no row.
  static std::string getProductID(const cf_shopData* cfg) { return cfg ? cfg->ProductID_Google : ""; }
};

}  // namespace popcove
