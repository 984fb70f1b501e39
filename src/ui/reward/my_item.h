// An item's picture and the player's amount of it.
#pragma once

#include "core/types/items.h"
#include "engine/draw/sprite.h"
#include "engine/scene/object.h"

namespace popcove {

class Label;

class MyItem {
 public:
  static constexpr char itemIconPath[] = "ItemIcon/";

  // `id` names a costume, launcher or head. Empty when there is no such picture.
  static Sprite GetItemIcon(MyItemType type, int id = 0);
  static int GetItem(MyItemType type);
};

// Keeps the label on its object at the player's amount of one item, counting up or down to each new total. Rewards of
// that item fly to it.
//
//   counter.value.Add<ItemCountText>(MyItemType::Gold);
class ItemCountText final : public Component {
 public:
  explicit ItemCountText(MyItemType type = MyItemType::Gold) : tp(type) {}

  MyItemType tp;

 private:
  void Start() override;
  void OnDestroy() override;
  void OnItemChange(MyItemType type, int total, int change);
  void Write(int amount);

  Ref<Label> valueTxt;
  int oldGold = 0;  // the total that the latest count ends on
};

}  // namespace popcove
