#pragma once

#include <algorithm>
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
  static bool findInArray(const std::vector<Ball*>& b, const Ball* destObj) {
    return std::ranges::count(b, destObj) > 0;
  }
  // Appends to `b2` the bubbles of `b` that it lacks.
  static std::vector<Ball*>& addFrom(const std::vector<Ball*>& b, std::vector<Ball*>& b2) {
    for (Ball* ball : b) {
      if (!findInArray(b2, ball)) b2.push_back(ball);
    }
    return b2;
  }
  // Two other ways to finish the latest carry: in steps until it is near, or in one jump after a pause.
  Routine GlideToTarget();
  Routine JumpToTarget();

  float offset = 0;  // the shift of its cell's row
  std::vector<Ref<Ball>> nearBalls;

 private:
  void Start() override {
    if (!startBounce) targetPrepare = Position();
  }

  Vec2 tempPosition;   // where the latest carry began
  Vec2 targetPrepare;  // and where it ends
  double startTime = 0;
  bool startBounce = false;
};

}  // namespace popcove
