// The end of a turn: what has lost its hold falls, the grid moves, and the player gets the board back.
#include <algorithm>

#include "core/util/list_extend.h"
#include "engine/physics/physics.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/board/wait_markers.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/extras/ball_extra_features.h"
#include "gameplay/extras/center_object.h"
#include "gameplay/grid/bouncer.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "gameplay/level/level_data.h"
#include "gameplay/modes/round.h"

namespace popcove {
namespace {

// The pause before loose bubbles drop grows with the number being destroyed: up to 20 bubbles give
// 0.2 seconds, 50 give 0.5.
constexpr float kShortestPause = 0.2f;
constexpr float kPausePerBubble = 0.01f;
constexpr float kBindRadius = 0.1f;
// A cell of a hexagonal grid touches six others.
constexpr std::size_t kHexNeighbours = 6;

}  // namespace

// The count added to Square's wait at the start is taken back on the last line, so an early return
// put in between would leave the board waiting. Neighbours are linked before loose groups are
// sought, and colours are chosen last, when the fallen bubbles no longer count.
Routine mainscript::SeekAndDestroyAloneBall() {
  Square::AddCountWaitForAnim(1);
  // A turn end that a walk or an effect started before the next shot took off is not that shot's.
  Ref<Ball> shot = newBall;
  newBall2 = nullptr;
  co_await Seconds(std::max(kShortestPause, countOfPreparedToDestroy * kPausePerBubble));

  connectNearBallsGlobal();
  DropLooseBalls();
  getBallsForMesh();
  if (LevelData::GetTarget() != TargetType::Round) creatorBall::Instance->MoveLevelDown();
  co_await EndOfFrame();
  co_await WaitWhileDestroy();

  CheckCenterBall();
  // If a newer shot has replaced newBall during the waits, this turn end leaves both it and the
  // blocked status alone. Unblock acts only on BlockedGame, so a win or a failure reached
  // meanwhile also stands.
  if (newBall == shot) {
    newBall = nullptr;
    GameEvent::Unblock();
  }
  SetColorsForNewBall();
  if (LockLevelRounded::Instance) LockLevelRounded::Instance->CheckGameStatue();
  Square::AddCountWaitForAnim(-1);
}

// Has to run before DropLooseBalls, which reads the nearBalls lists.
void mainscript::connectNearBallsGlobal() {
  for (Ball* ball : Ball::OnBoard()) {
    if (ball->Self().Layer() == kBallLayer) ball->connectNearBalls();
  }
}

// Starts a search with a fresh group from each fixed bubble that controlArray does not hold yet.
// When the search finds no hold, the whole group falls together. The array is emptied at the end,
// so that the next turn judges every bubble anew.
void mainscript::DropLooseBalls() {
  std::vector<Object*> centers = Object::FindAllWithTag(kCenterTag);
  for (Ball* ball : Ball::OnBoard()) {
    // A destroyed bubble holds nothing up, though it may linger for its power or its flight.
    bool isFixed = !ball->Enabled() && !ball->falling && !ball->Destroyed();
    if (!isFixed || controlArray.Contains(ball) || ball->nearBalls.size() > kHexNeighbours) continue;
    BallSet group;
    if (!ball->checkNearestBall(group, centers)) FallBalls(group.List());
  }
  controlArray.Clear();
}

// Bubbles already destroyed are registered too, but do not start to fall.
void mainscript::FallBalls(const std::vector<Ball*>& balls) {
  for (Ball* ball : balls) {
    AddDestroying(*ball);
    if (!ball->Destroyed()) ball->StartFall();
  }
}

// Binds bubbles to empty cells by position: one counts as lying in a cell when it is found within
// 0.1 of its centre. Occupied cells are skipped, so no binding is overwritten.
void mainscript::getBallsForMesh() {
  for (const Ref<Square>& cell : creatorBall::Instance->squares) {
    if (cell->Busy()) continue;
    Collider* found = Physics::OverlapCircle(cell->Position(), kBindRadius, kFixedBalls);
    Ball* ball = found ? found->Get<Ball>() : nullptr;
    // A bubble that is being carried off passes over other cells without settling there.
    if (!ball || (ball->square && ball->square->Busy() == ball)) continue;
    cell->Busy(ball);
    ball->Get<bouncer>()->offset = cell->offset;
  }
}

void mainscript::CheckCenterBall() {
  for (Object* object : Object::FindAllWithTag(kCenterTag)) {
    if (auto* center = object->Get<CenterObject>()) center->CheckAround();
  }
}

void mainscript::ChangeEveryStep() {
  for (Object* object : Object::FindAllWithTag(kExtraFeaturesTag)) {
    if (auto* features = object->Get<BallExtraFeatures>()) features->ChangeEveryStep();
  }
}

// Colours are taken only from bubbles below topBorder, while a target above it still counts as
// left. In a Top level, no target left means the goal is met, so the count is set to its total.
void mainscript::GetColorsInGame() {
  colorsDict.clear();
  bool isTargetLeft = false;
  for (Ball* ball : Ball::OnBoard()) {
    if (ball->Destroyed() || ball->Self().Layer() == kNewBallLayer) continue;
    if (ball->Position().y < topBorder) ball->itemKind().AddColorsTo(colorsDict);
    isTargetLeft = isTargetLeft || ball->itemKind().IsTarget();
  }
  if (!isTargetLeft && LevelData::GetTarget() == TargetType::Top) {
    LevelData::SetTargetCount(LevelData::GetTotalTargetCount());
  }
}

// Recolours the loaded bubble only if its colour has gone from the board: with red and blue left,
// a green one changes and a red one stays. Boosted bubbles keep their look, and an empty list
// offers nothing to choose from.
void mainscript::SetColorsForNewBall() {
  GetColorsInGame();
  Ball* loaded = boxCatapult->Busy();
  if (!loaded || colorsDict.empty() || loaded->itemKind().powerUp != Powerups::NONE || loaded->colorBoost) return;
  if (std::ranges::count(colorsDict, loaded->itemKind().color) == 0) loaded->SetColor(ListExtend::Random(colorsDict));
}

// Never ends by itself; it looks again after every frame, so a vanished colour is replaced without
// waiting for the turn to end.
Routine mainscript::CheckColors() {
  GetColorsInGame();
  for (;;) {
    co_await EndOfFrame();
    SetColorsForNewBall();
  }
}

}  // namespace popcove
