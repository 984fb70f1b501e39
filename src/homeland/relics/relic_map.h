// The relic page: a landscape that scrolls up and down, with the five relics on it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace popcove {

class Button;
class Label;
class Rig;
class ScrollView;

class AncientMap final : public Component {
 public:
  static constexpr int ANCIENTMAXCOUNT = 5;
  // Relic 1 comes first.
  template <class T>
  using PerRelic = std::array<T, ANCIENTMAXCOUNT>;

  static void create(Object& pa);

  Ref<Label> textMapProgress;
  Ref<Button> albumBtn;
  Ref<Object> albumRed;
  Ref<Button> buttonReturn;
  Ref<Button> tipsBtn;  // may be absent
  Ref<ScrollView> scroll;

  Template anicentBuilding;
  PerRelic<Ref<Object>> buildBottomPos;
  PerRelic<Ref<Object>> buildTopPos;
  PerRelic<Ref<Rig>> anims;
  PerRelic<std::string> animNames;

 private:
  void Start() override;

  void setScrollIndex();
  void CheckAlbumRed();
  // Answers the pieces collected.
  int ShowProgress();
  void LoadBuilding();
  void albumBtnClick();
  // What relics are, in a picture.
  void ClickAncientTips();
  void Close() { Self().Destroy(); }
};

// Stands at the screen's edge while relics with an open bonus level are out of view, and leads to the first.
class AncientMapArrow final : public Component {
 public:
  static constexpr float BuildSizeHalf = 200;

  struct Target {
    int ancientId;
    Ref<Object> place;
  };

  Ref<ScrollView> scroll;
  Ref<Label> countTxt;
  Ref<Object> pointer;  // points up unless turned
  std::vector<Target> arrowDatas;
  float offY = 0;
  // What it keeps clear at the top and the bottom.
  float offsetUp = 0;
  float offsetBottom = 0;

 private:
  void Start() override;
  bool IsOutOfView(const Object& place) const;
  void onValueChanged(Vec2);
  void btnClick();

  std::vector<Ref<Object>> ready_;
  std::vector<Ref<Object>> showTargetTmp;
};

// Makes the button on its object open the relic map from elsewhere, once the player has been shown around it.
class AncientMapEntrance final : public Component {
 public:
  void ClickAncientMapEntrance();

 private:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace popcove
