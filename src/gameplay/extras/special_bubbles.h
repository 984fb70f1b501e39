// The special bubbles that stay where they are: the black hole, the arrow laser and the cobweb.
#pragma once

#include "engine/scene/template.h"
#include "gameplay/extras/ball_extra_features.h"
#include "gameplay/extras/center_object.h"

namespace popcove {

class Rig;

// Swallows the shot that lands beside it.
class BallBlackHole final : public BallExtraFeatures {
 public:
  // What its overlay is called, by which slivers and ghosts know to keep away.
  static constexpr const char* kOverlayName = "Ball-blcakhole";

  void DoExtraFeatures() override;

 private:
  void OnCreate() override;
};

// A laser that fires along its arrow, which turns a step with every shot.
class ArrowLaser final : public BallExtraFeatures {
 public:
  void SetRotation(bool canAnimation);
  void ChangeEveryStep() override;
  // The beam stays with the board, since the bubble is about to go.
  void ShowBeam();

  float angle = 0;  // clockwise from the left
  Ref<Object> goLaserEffect;
  Ref<Rig> skAnimation;

 private:
  void OnCreate() override { SetRotation(false); }
  void Start() override;
};

// A web that holds the bubbles around it, and tears when the last has gone.
class CenterCobweb final : public CenterObject {
 public:
  void SetOnDestroyEffectPrefab();

  Template onDestroyEffect;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace popcove
