/*
 * Removes a hanging point together with its holder once no other fixed bubble touches it.
 */
#include "gameplay/extras/center_object.h"

#include "engine/physics/physics.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/bubble/ball.h"

namespace popcove {
namespace {

constexpr float kLingerTime = 0.2f;

}  // namespace

void CenterObject::CheckAround() {
  // The holder lingers for a moment, so a later check must not start its removal again.
  if (destroy) return;
  for (Collider* touching : Physics::OverlapCircleAll(Position(), Ball::kTouchRadius, kFixedBalls)) {
    if (&touching->Self() != Self().Parent()) return;
  }
  DestoryCenter();
}

void CenterObject::DestoryCenter() {
  destroy = true;
  Self().Parent()->Destroy(kLingerTime);
}

}  // namespace popcove
