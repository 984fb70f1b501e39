#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace popcove {

class Ball;
class BallSet;

// Beside every Ball: carries the bubble from one launcher slot to the next.
class bouncer final : public Component {
 public:
  // Holds the board until the bubble has arrived.
  void bounceTo(Vec2 target, bool isBoxCatapult);
  // The arrival in the launcher.
  void newBall();

  // Adds the bubbles of this one's colour that are linked to it, going by distance rather than by neighbour lists.
  void checkNextNearestColor(BallSet& b);
  void connectNearBalls();

  float offset = 0;  // the shift of its cell's row
  std::vector<Ref<Ball>> nearBalls;
};

}  // namespace popcove
