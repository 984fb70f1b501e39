#pragma once

#include <string_view>
#include <vector>

#include "data/config/feature_tables.h"
#include "engine/scene/template.h"

namespace popcove {

class Button;
class Image;
class Label;
class RewardBoxIcon;
class Rig;

// The flower event's plant and its gauge of milestones. The win panel's copy grows a step for each new level and pays
// the milestones; a copy with `isShowTip` only shows how things stand.
class FlowerCom final : public Component {
 public:
  // The part of the gauge that the milestones span.
  static constexpr float ProHeight = 212;

  static std::string_view SkinOf(int flowerKind);
  static void ShowTip();

  // Shows how things stand, and on the win panel whether the win that the flower has counted made it grow.
  void init(bool grewOnThisWin = false);
  // Plays the growth and any reward, then calls back.
  void setGrow(Action endCall);

  Ref<Image> pro;
  Ref<Object> proTick;
  Ref<Rig> flowerState;
  Template cell;  // a milestone's mark, with the children "value" and "icon"
  Ref<Label> timeTxt;
  Ref<Button> descBtn;
  bool isShowTip = false;

 private:
  void Start() override;
  void OnDestroy() override;

  void setInfo();
  void AddMark(const cf_act_flower& milestone);
  void ShowProgress(float steps);
  void ShowStage(int stage);
  void OnGrown();
  void ShowReward();
  void OnRewardClosed();

  std::vector<cf_act_flower> listFlowerReward;  // highest progress first
  cf_act_flower cfg;                            // the highest reached
  int progress_ = 0;                            // as of this win, even if the period ends meanwhile
  float maxProgress = 1;
  bool addProgressFlag = false;
  bool hasReward = false;  // reached by this win, and not yet handed to the reward display
  Ref<RewardBoxIcon> newRewardBoxIcon;
  Action endCall_;
};

}  // namespace popcove
