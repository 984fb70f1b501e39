#pragma once

#include <string>
#include <vector>

#include "data/records/owed_reward.h"
#include "meta/wheel/turntable_mng.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Button;
class CircleObject;
class Image;
class Label;
class Turntable;

// One sector of the wheel: its picture and what it pays.
class TurntableItem final : public Component {
 public:
  void Init(const TurntableData& row);

  Ref<Image> icon;
  Ref<Label> value;
  std::string itemIconPath = "ItemIcon/";
  std::vector<std::vector<int>> rew;  // kind and count, a row each
};

// The wheel: a few spins a day, the free ones first and then one for each video.
class TurntableDialog final : public BasePop {
 public:
  static bool CanShow();

  Ref<Button> closeBtn;
  Ref<Button> adBtn;
  Ref<Button> ordinaryBtn;  // the free spin
  Ref<Object> descTex;      // shown when no spin is left
  Ref<Turntable> turntable;
  Ref<CircleObject> itemCreate;
  std::vector<Ref<TurntableItem>> items;

 private:
  void setup() override;
  // Nothing may end a spin before its prize shows.
  void onBackKey() override;

  void Show();
  void _refresh();
  void ClickOrdinary();
  void ClickAd();
  void OnVideoAnswer(const std::string& answer);
  void _luckDraw(bool isAds);
  void OnStopped();
  void ShowPrize();
  RewardMap Prize() const;

  std::vector<TurntableData> cfgs;
  bool spinning_ = false;
  bool isAds_ = false;
  int drawn_ = 0;
  OwedReward owed_;  // the drawn prize, until the reward display takes it over
};

// On the main screen's wheel button: hides it when no spin is left.
class TurntableTimer final : public Component {
 private:
  void Start() override;
};

}  // namespace popcove
