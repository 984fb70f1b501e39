#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/ports/port.h"

namespace popcove {

struct StoreProduct {
  std::string id;
  std::string title;
  // In dollars; a store with a price list of its own ignores it.
  float price = 0;
};

struct PurchaseResult {
  bool success = false;
  std::string productId;
  std::string transactionId;
  std::string error;
};

// The store that sells products for money, one request at a time.
class Store {
 public:
  virtual ~Store() = default;

  // Names everything that can be bought.
  virtual void Initialize(std::vector<StoreProduct> products) = 0;
  // Such as "$1.99"; empty for an unknown product.
  virtual std::string PriceText(std::string_view productId) const = 0;

  virtual bool IsBusy() const = 0;
  // Answers on a later frame. A request made while the store is busy is ignored: false, and no answer.
  virtual bool Purchase(std::string_view productId, Callback<const PurchaseResult&> answer) = 0;
};

}  // namespace popcove
