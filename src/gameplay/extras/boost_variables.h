#pragma once

namespace popcove {

// How a booster arms the loaded bubble, where that is not by a power.
enum class BoostType { None = -1, ExtraSwitchBallsBoost, ColorBallBoost, AimBoost };

class BoostVariables {
 public:
  static void checkHasRocketBall();
  static void ResetBoosts() { IsUsingRocketBall = false; }

  // Lights the dots of the aim line.
  static inline bool AimBoost = true;
  // A rocket sits in one of the launcher's slots.
  static inline bool IsUsingRocketBall = false;
};

}  // namespace popcove
