// A shot that has stopped finds its cell, sends a ripple through its neighbours and starts the landing.
#include <algorithm>

#include "engine/app/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/bouncer.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "gameplay/level/level_data.h"
#include "gameplay/modes/round.h"

namespace popcove {
namespace {

constexpr float kFirstSearchRadius = 0.1f;
// The search radius runs 0.1, 0.3, 0.5 and so on, growing once for each physics step.
constexpr float kSearchGrowth = 0.2f;
// More than a screen: a cell further off than this is no place for the shot.
constexpr float kLastSearchRadius = 16;
constexpr float kLandingDelay = 0.05f;
constexpr float kCellsOffDelay = 0.5f;
constexpr std::size_t kMostNeighbours = 8;

constexpr int kMostRippling = 50;
constexpr float kRippleDistancePerForce = 0.05f;
constexpr float kRippleSpeedPerForce = 5;
constexpr float kSameSpot = 0.001f;

}  // namespace

// Brings a stopped shot to rest in three stages: find a free cell, link and ripple the neighbours,
// then resolve matches and powers. It needs at least one waypoint passed, and two in a level that
// rotates.
Routine Ball::pullToMesh() {
  mainscript& board = *mainscript::Instance;
  Self().Parent(board.Balls.Get());
  if (rb) rb->Remove();
  if (Object* trail = Self().FindChild("Trailing(Clone)")) trail->Destroy();
  co_await FixedStep();

  dropTarget = Position();
  Vec2 landing = listwaypoints[wayIndex - 1];
  // SetMesh clears findMesh once it accepts a cell, which ends the loop. A shot that finds none
  // within the last radius is discarded and never gets to the matching below.
  for (float radius = kFirstSearchRadius; findMesh; radius += kSearchGrowth) {
    if (radius > kLastSearchRadius) {
      creatorBall::Instance->OffGridColliders();
      co_return Discard();
    }
    if (Square* cell = FindFreeCell(landing, radius)) {
      Position(cell->Position());
      // Claims the cell before the neighbours are linked, so that no later search hands it out
      // again.
      cell->Busy(this);
      Get<bouncer>()->offset = cell->offset;
      if (LockLevelRounded::Instance) {
        Self().LocalRotation(0);
        // The last two waypoints give the direction the shot came from, which the turning level
        // needs.
        LockLevelRounded::Instance->Rotate(listwaypoints[wayIndex - 2], landing);
      }
    }
    co_await FixedStep();
  }

  // Has to come before AfterStopBall, since matching and the powers around both walk nearBalls.
  board.connectNearBallsGlobal();
  PlayHitAnim(CellPosition(), board.animTable);
  // The table only limits one spread; the ripples already started run on without it.
  board.animTable.Clear();
  co_await Seconds(kLandingDelay);
  AfterStopBall();
  co_await Seconds(kCellsOffDelay);
  creatorBall::Instance->OffGridColliders();
}

// Tries the cells in reach from the nearest outwards and takes the first free one. Squared lengths
// give the same order as lengths and save the roots.
Square* Ball::FindFreeCell(Vec2 center, float radius) {
  std::vector<Collider*> candidates = Physics::OverlapCircleAll(center, radius, LayerMask::Of(kMeshLayer));
  std::ranges::stable_sort(candidates, {},
                           [center](Collider* cell) { return (cell->Position() - center).SquaredLength(); });
  for (Collider* candidate : candidates) {
    if (Square* cell = SetMesh(*candidate)) return cell;
  }
  return nullptr;
}

Square* Ball::SetMesh(Collider& obj) {
  Square* cell = obj.Get<Square>();
  if (!cell) mainscript::Instance->DestroySingle(Self());
  // A busy cell leaves findMesh set, so the caller tries the next candidate or a wider circle.
  if (!cell || cell->Busy()) return nullptr;
  findMesh = false;
  stopedBall = true;
  meshPos = cell->Position();
  return cell;
}

// Keeps at most eight balls and never the ball itself, which the search around its own position
// can return.
void Ball::FindNeighbours(std::vector<Ref<Ball>>& neighbours) const {
  neighbours.clear();
  for (Ball* ball : FixedAround(Position(), kTouchRadius)) {
    if (ball != this && neighbours.size() < kMostNeighbours) neighbours.emplace_back(ball);
  }
}

// Resolves a landing. Colours go first, then this ball's power and its charged neighbours, and
// last the layered balls beside it.
void Ball::AfterStopBall() {
  mainscript& board = *mainscript::Instance;
  if (LevelData::GetTarget() == TargetType::Top) {
    isTarget = true;
    LevelData::AddTotalTargetCount(1);
  }
  // The colours are checked again after the powers, which may have changed what touches what.
  DestroyMatchColors();
  ExecutPowerupsAround(Completion(&Ball::DestroyMatchColors));

  // Matching and the powers above have set bCombo by now, so a shot that achieved nothing breaks
  // the chain.
  if (bCombo) {
    board.AddOneComboCount();
  } else {
    board.ComboCount(0);
  }
  if (itemKind().itemType == ItemTypes::Simple) CheckNearBreakable();
  board.BallOnLine = nullptr;
  // Cleared last, because ExecutePowerup reads it to tell a shot from a ball on the board.
  newBall = false;
}

// Together with PlayHitAnimCorStart this spreads the ripple from ball to ball: each one started
// calls this for its own neighbours. The table keeps a ball from being visited twice and stops the
// spread at 50.
void Ball::PlayHitAnim(Vec2 newBallPos, BallSet& animTable) {
  std::vector<Ball*> touching = FixedAround(Position(), kTouchRadius);
  if (touching.empty()) return;
  for (Ball* ball : touching) {
    if (ball == this || animTable.Contains(ball) || animTable.Count() >= kMostRippling) continue;
    ball->PlayHitAnimCorStart(newBallPos, 1, animTable);
  }
  if (!animTable.Contains(this)) PlayHitAnimCorStart(touching.front()->Position(), 1, animTable);
}

void Ball::PlayHitAnimCorStart(Vec2 newBallPos, float force, BallSet& animTable) {
  if (std::exchange(animStarted, true)) return;
  animTable.Add(this);
  // The centre does not move, but still passes the ripple on.
  if (!IsCenter()) StartRoutine(PlayHitAnimCor(newBallPos, force));
  PlayHitAnim(newBallPos, animTable);
}

// Out from the landing and back again; the nearer, the further and the faster.
Routine Ball::PlayHitAnimCor(Vec2 newBallPos, float force) {
  co_await FixedStep();
  float distance = Distance(CellPosition(), newBallPos);
  if (distance > kReach) {
    animStarted = false;
    co_await NextFrame();
  }

  // At the landing spot itself there is no direction to move in, and the division below would have
  // nothing to divide by.
  if (distance > kSameSpot && Self().Parent()) {
    // At distance 2 a force of 1 becomes 1.5 and the ball moves 0.075; at distance 0.5 it becomes
    // 3 and moves 0.15, twice as fast.
    force += 1 / distance;
    // Turned back by the parent's rotation, because the offset is applied to the local position.
    Vec2 away = (Position() - newBallPos).Rotated(-Self().Parent()->Rotation()).Normalized();
    Vec2 rest = Self().LocalPosition();
    Vec2 peak = rest + away * force * kRippleDistancePerForce;
    for (float progress = 0; progress < 2 && !falling;) {
      progress = std::min(2.0f, progress + Time::Delta() * force * kRippleSpeedPerForce);
      // Progress 0 to 1 goes out and 1 to 2 comes back: 0.5 and 1.5 both give half way. The cap at
      // 2 makes the last step end exactly at rest.
      Self().LocalPosition(Lerp(rest, peak, 1 - std::abs(progress - 1)));
      co_await NextFrame();
    }
  }
  animStarted = false;
}

}  // namespace popcove
