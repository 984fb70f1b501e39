#pragma once

#include "core/types/items.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Image;
class Label;
struct ItemShopData;

// Sells a pack of one booster for gold, inside a level.
class ItemShopPanel final : public BasePop {
 public:
  // The callback runs once the pack is paid for, which is before it is granted.
  void SetItemType(MyItemType type, Action buyCallback);
  void OnBuyButtonClick();

  Ref<Image> icon;
  Ref<Label> title;
  Ref<Label> itemCountText;
  Ref<Label> description;
  Ref<Label> price;
  Ref<Button> closeButton;
  Ref<Button> buyButton;

 private:
  void setup() override;
  void InitUI();

  Action buySuccess;
  const ItemShopData* itemShopData = nullptr;
};

}  // namespace popcove
