#pragma once

#include "engine/scene/component.h"

namespace popcove {

// On the grid root of a Round level: turns the grid when a shot lands, and wins once only the centre piece is left.
class LockLevelRounded final : public Component {
 public:
  static inline Ref<LockLevelRounded> Instance;

  // The clockwise turn, in degrees, from a shot that flew from `_dir` and landed at `_ballPos`.
  static float TurnAngle(Vec2 _dir, Vec2 _ballPos, Vec2 center);

  void Rotate(Vec2 _dir, Vec2 _ballPos);
  void CheckGameStatue();

  Vec2 staticPos;         // where it stood when play began
  float newRot = 0;       // the rotation being turned to
  float angle = 0;        // the last turn
  bool addForce = false;  // it has been turned

 private:
  void Start() override;
  void FinishTurning();

  bool hasFinished = false;
};

}  // namespace popcove
