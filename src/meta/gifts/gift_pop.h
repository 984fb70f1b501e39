// A gift pack's offer: its bundle, its two prices and the time it has left.
#pragma once

#include <optional>
#include <string>

#include "core/types/shop_types.h"
#include "data/config/feature_tables.h"
#include "engine/scene/template.h"
#include "meta/gifts/gift_store.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Button;
class Label;

class GiftPop final : public BasePop {
 public:
  // Marks the gift as shown.
  void init(bool isAutoPop, const cf_gift& gift, const GiftData& record, const cf_shopData* shopRow);
  // For an offer that answers a shortage or a failure; others leave it.
  void show(bool showAdGold_, ShopOpenType openShopType) {
    showAdGold = showAdGold_;
    openShop = openShopType;
  }

  Ref<Button> closeBtn;
  Ref<Button> buyBtn;
  Ref<Label> timerTxt;
  Ref<Label> priceTxt;
  Ref<Label> priceOldTxt;
  Ref<Object> itemContent;
  Template itemCell;  // with children "icon" and "count"

 private:
  bool popJudge() override;
  void setup() override;
  void performClose() override;
  void CDTimer();
  void showTimer();
  void buyClick();
  void OnBuyCallBack(bool succ, const cf_shopData* row);
  // Beside the gold-for-video offer, where there is one.
  bool OpenedForShortage() const { return openShop > ShopOpenType::Click; }

  bool isAutoPoped = false;
  std::optional<cf_gift> cfg;
  GiftData data;
  const cf_shopData* storeCfg = nullptr;
  std::string productId;
  int seconds = 0;
  ShopOpenType openShop = ShopOpenType::INVALID;
  bool showAdGold = false;
  bool isBuy = false;
};

}  // namespace popcove
