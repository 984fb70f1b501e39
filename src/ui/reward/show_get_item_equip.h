#pragma once

#include "core/types/items.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Image;
class Label;
class Rig;
class ShotControll3D;

// Presents a costume or a launcher that the player has just been granted: on the scene's model, or as a picture in a
// level, whose own figures are in use.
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
  void performClose() override;
  void OnDestroy() override;

  void EndEntrance();
  void ReleaseModel();

  MyItemType tp = MyItemType::Cloth;
  int id = 0;
  Ref<ShotControll3D> model_;
};

}  // namespace popcove
