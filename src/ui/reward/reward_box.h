// The box that rewards come out of, and its small picture for progress bars.
#pragma once

#include "data/config/reward_boxes.h"
#include "engine/scene/object.h"

namespace popcove {

class Button;
class Image;
class ParticleSystem;
class Rig;

class RewardBox final : public Component {
 public:
  using OpenCall = Callback<RewardBox&, const RewardMap&>;

  RewardBox& init(RewardBoxType boxType, bool clickable, RewardMap rewards, OpenCall onOpen = {});
  void setCanClick(bool clickable);
  // Only while it can be clicked, and so only once.
  void open();
  void close() { Self().Destroy(); }

  Ref<Rig> boxAnim;
  Ref<ParticleSystem> goldEff;
  bool isOpended = false;

 private:
  void Start() override;
  void OnLidOff();
  void BurstGold();

  Ref<Button> openBtn;
  RewardMap items;
  OpenCall openCall;
  bool canClick = false;
};

class RewardBoxIcon final : public Component {
 public:
  // The caller gives it a parent.
  static RewardBoxIcon& create(const cf_rewardBox& row);
  // Shows the opened box from the end of this frame on. It grants nothing.
  void open() { StartRoutine(OpenAtEndOfFrame()); }

  Ref<Image> on;   // closed
  Ref<Image> off;  // opened
  const cf_rewardBox* cfg = nullptr;

 private:
  void Start() override;
  Routine OpenAtEndOfFrame();
  void ShowOpened(bool opened);
};

}  // namespace popcove
