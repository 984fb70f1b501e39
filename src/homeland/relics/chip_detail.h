// One relic up close: its pieces, its star lock and the way to its bonus level.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Image;
class Label;
class ProgressBar;
class Rig;
class Toggle;
struct AncientData;
struct cf_ancient;

// The relic's picture, with the pieces found so far.
class AncientChips final : public Component {
 public:
  void show(const AncientData& acdata);
  void setShowNum(bool isShow);

  std::vector<Ref<Image>> chips;  // each on an object named by the piece's id
  Ref<Object> finishImg;

 private:
  void ShowPieces(const AncientData& acdata);

  std::vector<Ref<Object>> numObjs;
};

class AncientChipDetail final : public BasePop {
 public:
  void show(std::shared_ptr<AncientData> relic);

  Ref<Label> nameTxt;
  Ref<Object> content;
  Ref<ProgressBar> pro;
  Ref<Label> proNum;
  Ref<Object> chipIcon;
  Ref<Object> starIcon;
  Ref<Object> lockIcon;
  Ref<Toggle> seeTg;
  Ref<Button> chargeBtn;
  Ref<Label> chargeTxt;
  Ref<Button> closeBtn;

  // A charge flies from the star icon past the first point to the second.
  Template starFly;
  Ref<Object> starPos1;
  Ref<Object> starPos2;
  Ref<Rig> lockAnim;
  Ref<Object> lockDesEff;

 private:
  bool popJudge() override { return cfg != nullptr; }
  void setup() override;

  void setState();
  void ShowUnlocked();
  void ShowCharging();
  void ShowCollecting();
  void SetAction(std::string label, Action action);
  void OnSeeTg(bool isOn);

  void GetMore();
  void Charge();
  Routine FlyStarToLock(bool unlocks);
  void OpenBonusLevel();
  void firstPhotoCheck();

  std::shared_ptr<AncientData> data;
  const cf_ancient* cfg = nullptr;
  Ref<AncientChips> ancientChips;
};

}  // namespace popcove
