#pragma once

#include <string>

#include "engine/base/callback.h"

namespace popcove {

class ShowGetItem;
struct cf_shopData;
struct PurchaseResult;

// Buys the catalogue's products from the store, one at a time, and grants what they hold.
class IAPManager {
 public:
  // Hears whether the purchase succeeded, and its row, which is null for an unknown product.
  using BuyCall = Callback<bool, const cf_shopData*>;

  // Such as "$1.99"; empty for an unknown product.
  static std::string GetPriceText(const std::string& productId);

  // `buyEndCall` runs as soon as the store has answered, and `buyGotItemsEndCall` when the reward's display has closed.
  // While another purchase is open this one is refused: false, and neither runs.
  static bool Buy(const std::string& productId, std::string srcTag, BuyCall buyEndCall = {},
                  BuyCall buyGotItemsEndCall = {});

  static void buyResult(const PurchaseResult& result);

 private:
  static void Grant(const cf_shopData& row, const std::string& transactionId);

  static inline std::string _srcTag;
  static inline BuyCall _buyEndCall;
  static inline BuyCall _buyGotItemsEndCall;
  static inline Ref<ShowGetItem> display;  // the purchase stays open until this has handed it over
};

}  // namespace popcove
