// A relic as it stands on the relic map.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace popcove {

class Button;
class Image;
class Label;
class ProgressBar;
class Rig;
struct AncientData;
struct cf_ancient;

// The plate of an unlocked relic: "Ready", or the time until it is.
class AnicentRewardLevel final : public Component {
 public:
  void init(int buildingId);
  void startRewardLevel();

  Ref<Button> rewardLevelbtn;
  Ref<Button> speedbtn;
  Ref<Label> rewardLevelTimeTxt;
  bool isMap = true;  // elsewhere it hides during the cool-down

 private:
  void Start() override;
  void refreshRewardLevel();
  void rewardLevelTimer(int seconds);

  std::shared_ptr<AncientData> data;
};

class AnicentBuilding final : public Component {
 public:
  // The upper part goes to a place of its own, in front of all the scenery.
  void setPos(Object& bottom, Object& topPos);
  // `ruin` covers the building until the relic is complete; its animation `restoring` then clears it away.
  void LoadBuildingImg(int buildingId, Rig& ruin, std::string restoring);

  Ref<Object> top;
  Ref<Image> icon;
  Ref<Object> lockObj;
  Ref<Button> selfBtn;
  Ref<AnicentRewardLevel> rewardLevel;
  Ref<Object> rewardRedIcon;

  // The plate of a relic that is being collected or charged.
  Ref<Button> chipBtn;
  Ref<Label> nameTxt;
  Ref<ProgressBar> chipPro;
  Ref<Label> chipCount;
  Ref<Object> chipProIcon;
  Ref<Object> starProIcon;
  Ref<Object> chipRedIcon;

 private:
  void refresh();
  void ShowProgress();
  void ancientRedPointCheck();
  void OnRelicChanged();
  void newBuildingOpen();
  void OnTap();
  void chipBtnClick();

  std::shared_ptr<AncientData> data;
  const cf_ancient* cfg = nullptr;
  Ref<Rig> anim;
  std::string animNames;
};

}  // namespace popcove
