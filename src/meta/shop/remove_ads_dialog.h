#pragma once

#include <string>

#include "ui/popup/base_pop.h"

namespace popcove {

class Label;
class Toggle;
struct cf_shopData;

// Now and then after an interstitial, offers to remove the ads.
class RemoveAdsDialog final : public BasePop {
 public:
  // Every call counts towards the next offer.
  static bool CanShow();
  static void QueueIfDue();

  Ref<Toggle> canShow;  // on for never showing it again
  Ref<Label> priceText;
  Ref<Button> buyButton;
  Ref<Button> closeButton;

 private:
  void setup() override;
  void performClose() override;
  void OnBuyButtonClick();
  void BuyResult(bool succ, const cf_shopData* row);

  static inline int showCount = 0;      // in this run
  static inline int checkShowTime = 0;  // asks since the last offer

  std::string productId;
};

}  // namespace popcove
