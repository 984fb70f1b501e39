// The shop's two forms.
#pragma once

#include "core/types/shop_types.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class ShopShelves;

// The shop as a popup, opened by a tap or because gold ran short.
class ShopPanel final : public BasePop {
 public:
  void show(ShopOpenType reason);

  Ref<ShopShelves> shelves;
  Ref<Button> closeButton;

 private:
  bool popJudge() override { return _openShop != ShopOpenType::INVALID; }
  void setup() override;
  void OnDestroy() override;

  ShopOpenType _openShop = ShopOpenType::INVALID;
};

// The shop as a page of the main screen.
class ShopPanelLayer final : public BaseLayer {
 public:
  Ref<ShopShelves> shelves;

 private:
  void Start() override;
};

}  // namespace popcove
