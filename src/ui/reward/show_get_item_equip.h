#pragma once

#include "core/types/items.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Image;
class Label;
class Rig;

// Presents a costume or a launcher that the player has just been granted.
class ShowGetItemEquip final : public BasePop {
 public:
  void show(MyItemType type, int itemId) {
    tp = type;
    id = itemId;
  }

  Ref<Button> closeButton;
  Ref<Rig> anim;
  Ref<Image> picture;
  Ref<Label> title;
  Ref<Label> nameText;

 private:
  bool popJudge() override { return id > 0; }
  void setup() override;

  MyItemType tp = MyItemType::Cloth;
  int id = 0;
};

}  // namespace popcove
