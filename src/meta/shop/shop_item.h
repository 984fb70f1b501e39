#pragma once

#include "core/types/items.h"
#include "engine/scene/template.h"
#include "meta/shop/iap_manager.h"

namespace popcove {

class Button;
class Image;
class Label;

// One product on the shop's shelves: what it holds, and the button that buys it.
class ShopItem final : public Component {
 public:
  // The callback runs once a purchase has been handed over.
  void Show(const cf_shopData& row, IAPManager::BuyCall callback);

  Ref<Button> buyButton;
  Ref<Label> priceText;
  // The row that removes the ads needs none of the rest.
  Ref<Label> nameText;
  Ref<Image> iconImage;
  Ref<Object> removeAdCell;  // optional
  Ref<Object> goldCell;      // with a child "count"
  Template itemCell;         // with children "icon" and "count"
  Ref<Object> itemContent;

 private:
  void UpdateUI();
  void ShowLine(MyItemType kind, int count);
  void OnBuyButtonClick();

  const cf_shopData* cfg = nullptr;
  IAPManager::BuyCall buyGotItemsEndCall;
};

}  // namespace popcove
