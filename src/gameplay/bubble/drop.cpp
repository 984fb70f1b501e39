// Bubbles that no longer hang from anything fall.
#include <algorithm>

#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/square.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

constexpr float kCeilingGrip = 0.5f;
constexpr float kFallGravity = 2;
constexpr float kUpwardKick = 5;
constexpr int kSidewaysKick = 2;
constexpr float kFallingRadius = 0.3f;

}  // namespace

bool Ball::checkNearestBall(BallSet& b, const std::vector<Object*>& centers) {
  mainscript& board = *mainscript::Instance;
  auto isWithinReach = [here = CellPosition()](Vec2 other) {
    float distance = Distance(here, other);
    return distance > 0 && distance <= kReach;
  };
  // All that the search came through is linked to what holds, so later searches can stop at any of them.
  auto holdAllReached = [&] {
    for (Ball* linked : b.List()) board.controlArray.Add(linked);
    b.Clear();
  };
  // A turning grid hangs from its centre alone: a bubble turned up against the top wall is not held by it.
  bool isRound = LevelData::GetTarget() == TargetType::Round;
  bool isAtCeiling = !isRound && board.TopBorder->Position().y - Position().y <= kCeilingGrip;
  if (isAtCeiling || board.controlArray.Contains(this) ||
      std::ranges::any_of(centers, isWithinReach, [](Object* center) { return center->Position(); })) {
    holdAllReached();
    return true;
  }

  b.Add(this);
  for (const Ref<Ball>& neighbour : nearBalls) {
    if (!neighbour || neighbour->Self().Layer() != kBallLayer) continue;
    // What touches the centre holds, but the search goes on for the rest of the neighbours.
    if (isRound && neighbour->IsCenter()) {
      holdAllReached();
    } else if (!b.Contains(neighbour.Get()) && isWithinReach(neighbour->Position()) &&
               neighbour->checkNearestBall(b, centers)) {
      return true;
    }
  }
  return false;
}

void Ball::StartFall() {
  if (falling) return;
  Self().Tag(kLeavingTag);
  Enabled(false);
  typeScore = ScoreType::Fall;
  if (square && square->Busy() == this) square->Busy(nullptr);
  if (!IsAlive()) return;

  setTarget = false;
  Self().Parent(nullptr);
  Self().Layer(kFallingLayer);
  if (IsPetToSave()) {
    FlyToTarget();
  } else {
    rb = Self().GetOrAdd<Body>();
    rb->IsKinematic(false);
    rb->GravityScale(kFallGravity);
    rb->Velocity(rb->Velocity() + Vec2{Random::Range(-kSidewaysKick, kSidewaysKick), kUpwardKick});
    circle_->IsTrigger(false);
    circle_->Radius(kFallingRadius);
    circle_->Enabled(true);
  }
  falling = true;
}

}  // namespace popcove
