#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "ui/popup/base_layer.h"

namespace popcove {

class Button;
class MapEventListener;

// What lies over the pages of the main screen: the counters along the top, and the offers down the sides.
class MainSceneButtons final : public BaseLayerPlugin {
 public:
  // The groups that are shown or hidden as one.
  enum class ComType { Energy, Gold, Star, Setting, Right, Left, Top };
  struct ComData {
    ComType type;
    Ref<Object> obj;
  };

  // The layer on screen.
  static inline Ref<MainSceneButtons> instance;

  // Shows these groups and hides the rest. Does nothing outside the main screen.
  static void showComs(const std::vector<ComType>& shown);
  // Whether the group is on screen; never outside the main screen.
  static bool IsShown(ComType type);
  // Shows the offers that can be taken now.
  void OnLevelChangeResetButtons();

  Ref<Button> settingButton;
  Ref<Button> shopButton;
  Ref<Button> luckButton;
  Ref<Button> freeButton;
  Ref<Button> pigButton;
  Ref<MapEventListener> mapEventListener;
  std::vector<ComData> coms;
  Ref<Object> rightButtons;

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  static void settingButtonClick();
  static void shopButtonClick();
  void OnLuckButtonClick();
  void OnFreeButtonClick();
  static void OnPigButtonClick();
  // The piggy bank's first showings.
  void CheckAndShowPig();
  void OnMapMove(bool show);

  Vec2 rightButtonsLocalPosition;
  bool isRightWanted = true;  // by the page on screen
  bool isShow = true;         // the right group has not slid away
  Tween slide_;
};

}  // namespace popcove
