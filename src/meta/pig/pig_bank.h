// The piggy bank: gold that wins drop in, which can be bought out once there is enough.
#pragma once

#include <string>

#include "core/types/shop_types.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Button;
class Image;
class Label;
struct cf_shopData;

// The balance, which the Other record keeps, and its limits.
class PigBankData {
 public:
  static PigBankData& instance();

  int nowGold();
  void nowGold(int gold);
  // Clamped to 0 and the cap. Answers what was stored.
  int SetPigBankGold(int num);
  bool IsCanBuy();
  bool IsFull();

  int mixGoldReward = 800;
  int maxGoldReward = 1000;

 private:
  int nowGold_ = 0;
};

// The pig button on the main screen beckons while the bank can be bought.
void PigButtonBeckons(Object& pigButton, bool beckons);

// The offer to buy the bank out.
class PigBankDialog final : public BasePop {
 public:
  static bool CanShow();
  static inline Ref<PigBankDialog> instance;
  // The balance as last shown.
  static inline int NowGold = 0;

  void show(ShopOpenType openShopType) { openShop = openShopType; }
  void AddPigBankGold(int gold);
  static void SetAnchorPosX(Object& transform, float x);

  Ref<Label> nowGoldText;
  Ref<Label> mixGoldRewardText;
  Ref<Label> maxGoldRewardText;
  Ref<Label> contentText;  // with {0}, the least it can be bought with
  Ref<Image> goldProgressImage;
  Ref<Button> closeButton;
  Ref<Button> okButton;
  Ref<Label> priceText;
  Ref<Object> minReward;  // shown while below the cap

 private:
  bool popJudge() override { return openShop != ShopOpenType::INVALID; }
  void OnEnable() override;
  void setup() override;
  // Opened for want of gold and left unbought, it hands on to the next offer.
  void OnDestroy() override;
  void InitShow();
  void PlaceMinimum();
  void UpdateGold();
  void OnOkButtonClick();
  void buyEndCall(bool succ, const cf_shopData* row);
  void ResetPigBankGold();

  int mixGoldReward = 0;
  int maxGoldReward = 0;
  ShopOpenType openShop = ShopOpenType::INVALID;
  bool isBuy = false;
  std::string goldPigProductId;
};

}  // namespace popcove
