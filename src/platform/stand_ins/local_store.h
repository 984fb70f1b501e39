#pragma once

#include <optional>

#include "engine/app/service.h"
#include "engine/ports/stand_in_views.h"

namespace popcove::platform {

// Behaves as a store does, asking through the StoreViews port. It charges nothing.
class LocalStore final : public Store, private Service {
 public:
  void Initialize(std::vector<StoreProduct> products) override { products_ = std::move(products); }
  std::string PriceText(std::string_view productId) const override;

  bool IsBusy() const override { return request_.has_value(); }
  bool Purchase(std::string_view productId, Callback<const PurchaseResult&> answer) override;

 private:
  struct Request {
    std::string productId;
    Callback<const PurchaseResult&> answer;
  };

  const StoreProduct* Find(std::string_view productId) const;
  void Decide(PurchaseOutcome outcome);
  // An empty error is a sale.
  void AnswerNextFrame(std::string error);
  void Answer(const std::string& error);

  std::vector<StoreProduct> products_;
  std::optional<Request> request_;
  int sales_ = 0;
};

}  // namespace popcove::platform
