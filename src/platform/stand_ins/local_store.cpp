/*
 * Carries one purchase at a time from request to answer. Purchase keeps the request and lets the
 * plugged StoreViews decide, or settles on an error itself when the product is unknown or no view
 * is plugged. The outcomes meet in AnswerNextFrame, and Answer then empties request_, which frees
 * the store.
 */
#include "platform/stand_ins/local_store.h"

#include <algorithm>
#include <utility>

#include "engine/base/date_time.h"

namespace popcove::platform {

const StoreProduct* LocalStore::Find(std::string_view productId) const {
  auto product = std::ranges::find(products_, productId, &StoreProduct::id);
  return product == products_.end() ? nullptr : &*product;
}

std::string LocalStore::PriceText(std::string_view productId) const {
  const StoreProduct* product = Find(productId);
  return product ? fmt::format("${:.2f}", product->price) : "";
}

bool LocalStore::Purchase(std::string_view productId, Callback<const PurchaseResult&> answer) {
  if (IsBusy()) return false;
  // Kept before anyone is asked, so the store is already busy if the view answers from within
  // AskToConfirm.
  request_ = {std::string(productId), std::move(answer)};

  const StoreProduct* product = Find(productId);
  if (!product) {
    AnswerNextFrame("Unknown product");
  } else if (!IsPlugged<StoreViews>()) {
    Decide(PurchaseOutcome::Failed);
  } else {
    Port<StoreViews>().AskToConfirm(*product, PriceText(productId), {this, &LocalStore::Decide});
  }
  // True means only that the request was taken: an unknown product also gets true, and its error
  // later.
  return true;
}

void LocalStore::Decide(PurchaseOutcome outcome) {
  switch (outcome) {
    case PurchaseOutcome::Confirmed:
      return AnswerNextFrame("");
    case PurchaseOutcome::Cancelled:
      return AnswerNextFrame("The purchase was cancelled");
    case PurchaseOutcome::Failed:
      return AnswerNextFrame("The store is unavailable");
  }
}

void LocalStore::AnswerNextFrame(std::string error) {
  NextFrame({this, [this, error = std::move(error)] { Answer(error); }});
}

void LocalStore::Answer(const std::string& error) {
  // Taken out before the callback runs, so the callback may start another purchase. A second
  // answer finds no request and is dropped.
  std::optional<Request> request = std::exchange(request_, std::nullopt);
  if (!request) return;
  PurchaseResult result{.success = error.empty(), .productId = request->productId, .error = error};
  if (result.success) {
    result.transactionId = fmt::format("local-{}-{}", DateTime::Now().Format("yyyyMMddHHmmss"), ++sales_);
  }
  request->answer(result);
}

}  // namespace popcove::platform
