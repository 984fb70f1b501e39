#pragma once

#include "engine/scene/object.h"

namespace popcove {

class Button;
struct cf_shopData;

// The shop's two tabs and their lists, the same in the popup and on the page.
class ShopShelves final : public Component {
 public:
  struct Tab {
    Ref<Object> on;  // its look while chosen
    Ref<Button> offButton;
    Ref<Object> scroll;
    Ref<Object> content;
  };

  // Wires the tabs and lists the packs.
  void Open();
  void refresh(bool showPack);

  Tab pack;
  Tab gold;
  Ref<Object> freeAdGold;  // optional; heads the list of packs
  bool isBuy = false;      // a purchase has been handed over

 private:
  Routine ListRows();
  void buyGotItemsEndCall(bool succ, const cf_shopData* row);
  Tab& ChosenTab() { return isShowPack ? pack : gold; }

  bool isShowPack = true;
};

}  // namespace popcove
