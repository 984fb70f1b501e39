// The marks on what a loaded power would reach from where the shot would land.
#include "core/media/pool_manager.h"
#include "gameplay/aim/aim_line.h"
#include "gameplay/board/board.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"

namespace popcove {
namespace {

constexpr int kBlastRadius = 2;

bool IsNeverMarked(const Ball& ball) { return ball.Self().Name().find("ballboundary") != std::string::npos; }

// Null when there is no pool of that name or it has no object to give.
Object* PlaceMarker(const char* poolName, Vec2 position) {
  MyObjectPool* pool = PoolManager::GetPoolByName(poolName);
  Object* marker = pool ? pool->GetPooledObject() : nullptr;
  if (!marker) return nullptr;
  marker->Position(position);
  marker->Active(true);
  return marker;
}

void MarkCell(const Square& cell) {
  // A boundary ball's cell gets no mark, not even the gray one of an empty cell.
  if (cell.Busy() && IsNeverMarked(*cell.Busy())) return;
  PlaceMarker(cell.Busy() ? "HightLight" : "HightLightGray", cell.Position());
}

}  // namespace

void DrawLine::ShowHints(const Ball& loaded) {
  Powerups power = loaded.PowerUp();
  bool blasts = power == Powerups::FIRE || power == Powerups::LASER;
  // The last shot counts as loaded until the next one arrives.
  if (loaded.launched || (!blasts && power != Powerups::WATER && !loaded.colorBoost)) return;
  if (blasts) mainscript::Instance->BallOnLine = lastTargetBall;
  // Draw calls this right after tracing, so the path holds at least its start and back() has a
  // point to give.
  Square* landing = creatorBall::Instance->GetSquaresByPoint(lastWaypoints.back());
  if (!landing) return;
  if (blasts) return ShowFireBallTips(*landing, kBlastRadius);
  if (power == Powerups::WATER) return ShowWaterBallTips(*landing);
  ShowNomalBallTips(*landing);
}

void DrawLine::ShowFireBallTips(const Square& landing, int radius) {
  for (Square* cell : creatorBall::Instance->GetSquaresInRings(landing, radius)) MarkCell(*cell);
}

void DrawLine::ShowWaterBallTips(const Square& landing) {
  for (Square* cell :
       creatorBall::Instance->GetSquares({0, landing.row}, {creatorBall::columns - 1, landing.row}, true)) {
    MarkCell(*cell);
  }
}

// Gathers the balls that the landed shot would touch, spreads from the ordinary ones through
// checkNextNearestColorEx into the same set, and places the markers once the set is complete.
void DrawLine::ShowNomalBallTips(const Square& landing) {
  BallSet reached;
  for (Ball* ball : Ball::FixedAround(landing.Position(), Ball::kTouchRadius)) {
    const ItemKind& kind = ball->itemKind();
    bool goesAlone = ball->PowerUp() != Powerups::NONE || (kind.itemType == ItemTypes::Breakable && !kind.IsShell());
    // The order matters: an unbreakable ball is left out before it is added, a ball that an
    // earlier neighbour already reached is not spread from again, and one that goes alone is added
    // and marked but spreads no further.
    if (kind.color == ItemColor::Unbreakable || !reached.Add(ball) || goesAlone) continue;
    ball->checkNextNearestColorEx(reached, kind.doubleColor.empty() ? ItemColor::NONE : kind.doubleColor.front());
  }
  for (Ball* ball : reached.List()) {
    Object* marker = IsNeverMarked(*ball) ? nullptr : PlaceMarker("HightLight", ball->Position());
    // Hangs the marker on its ball, so that it follows if the ball moves.
    if (marker) marker->Parent(&ball->Self());
  }
}

}  // namespace popcove
