#pragma once

#include <string>

#include "core/types/items.h"
#include "engine/scene/object.h"

namespace popcove {

class Image;
class Label;

// The icon of one reward, with its amount. Positions are in the world.
class RewardItem final : public Component {
 public:
  static RewardItem& create(Object& parent, MyItemType type, int count);
  // "X3", "90min", "2h", or nothing for what is not counted.
  static std::string AmountText(MyItemType type, int count);
  // How many coins stand for an amount of gold.
  static int CoinCount(int gold);

  void setInfo();
  void doubleCount();
  void SetItemScale(float iconScale, float textScale, bool showLight);

  void move(float seconds, Vec2 target, float endScale);
  // Along a curve. At the end of its way, gold turns into a stream of coins.
  void fly(float seconds, Vec2 control, Vec2 target, bool endFly, float endScale);
  void flyIn(float seconds, Vec2 target, Object& newParent);

  Ref<Image> iconImg;
  Ref<Label> countTxt;
  Ref<Object> light;
  MyItemType tp = MyItemType::Gold;
  int count = 0;  // for a collection, the item's id
  float goldScale = 0.8f;

 private:
  void Start() override;
};

}  // namespace popcove
