// What a popped bubble sends off to strike elsewhere: the slivers of a division bubble, and ghosts.
#pragma once

#include "engine/scene/template.h"

namespace popcove {

class Ball;

// Sends slivers that each pop one bubble, picked at random.
class BallDivision final : public Component {
 public:
  void FlyToTarget();
  void SquareWaitForAnimFinish();

  int NUMOFDIVISIONS = 3;
  Template littleSliver;

 private:
  void Start() override { FlyToTarget(); }
  // Runs on the board, so that it does not depend on how long this object stays.
  static Routine StopTargetEffect(Ref<Object> sliver, Ref<Ball> ball);
};

// Pops the group of a bubble picked at random, or strikes the boss where there is one.
class FlyGhost final : public Component {
 public:
  void SquareWaitForAnimFinish();

  Template special_boom_eff;

 private:
  void Start() override;
  Routine FlyToTarget();
  Routine StopTargetEffect(Ref<Ball> ball);
  Routine FlyToBoss();
  static Routine StopTargetBossEffect(Ref<FlyGhost> ghost);
};

}  // namespace popcove
