// The buttons that act on the loaded bubble: the boosters, their cancel button and the swap.
#pragma once

#include "core/events/event_bus.h"
#include "core/types/items.h"
#include "engine/scene/object.h"
#include "gameplay/extras/boost_variables.h"
#include "gameplay/level/palette.h"

namespace popcove {

class Animator;
class Ball;
class Button;
class Label;

// One booster's button. It arms the loaded bubble; the item is spent only when that bubble is shot.
class Lamp final : public Component {
 public:
  // Spends and reports the booster of a bubble that has just been shot.
  static void UseReal(MyItemType itemType);

  void OnClick();
  void UseItem();
  void UpdateNum();
  void playTipAnim();

  // Set by the template.
  MyItemType itemType = MyItemType::INVALID;
  Powerups powerup = Powerups::NONE;
  BoostType boostType = BoostType::None;
  int unlockLevel = 99;
  Ref<Object> light;
  Ref<Object> lightningEffect;
  Ref<Animator> anim;
  Ref<Object> lockObj;
  Ref<Label> itemNumText;
  Ref<Object> itemNumObj;
  Ref<Object> itemAddObj;
  Ref<Object> itemNumInfinityObj;
  Ref<Ball> ball;  // loaded at the last tap

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnItemCountChange(MyItemType myItemType, int all, int changed);
  bool IsUnlocked() const;

  // Of the booster armed last.
  static inline bool isFreeForReal = false;
  int itemNumCount = 0;
  bool isFree = false;
};

// Takes an armed booster off again.
class LampCancel final : public Component {
 public:
  void show(EEvent::Param isShow);
  void CancelClick();

  Ref<Button> cancelBtn;

 private:
  void Start() override;
  void OnDestroy() override;
};

// The swap button.
class ButtonMy final : public Component {
 public:
  void Click();
};

}  // namespace popcove
