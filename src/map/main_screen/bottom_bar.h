#pragma once

#include "engine/tween/tween.h"
#include "map/main_screen/bottom_button.h"
#include "ui/popup/base_layer.h"

namespace popcove {

class Label;

// The bar of page buttons, of which exactly one is selected.
class MainSceneBottom final : public BaseLayerBottom {
 public:
  // The bar on screen.
  static inline Ref<MainSceneBottom> ins;

  // Slide the bar in and out.
  void show() { Slide(true); }
  void hide() { Slide(false); }

  Ref<BottomButton> homeButton;
  Ref<BottomButton> shopButton;
  Ref<BottomButton> islandButton;
  Ref<BottomButton> ancientButton;
  Ref<Object> ancientRed;
  Ref<Label> ancientTip;

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnLevelChangeResetButtons();
  void OnBottomButtonClick(BottomButton& button);
  void ancientRedPointCheck();
  void Slide(bool in);

  static void OnHomeButtonClick();
  static void OnShopButtonClick();
  static void OnIslandButtonClick();
  static void OnAncientButtonClick();

  Ref<BottomButton> oldBottomButton;  // the selected one
  Vec2 oldPos;
  bool isShow = true;
  Tween slide_;
};

}  // namespace popcove
