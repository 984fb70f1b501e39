// The effects that take more than one bubble: which bubbles, in which order and at what pace.
#include <algorithm>

#include "core/media/sound_base.h"
#include "engine/base/random.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/wait_markers.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/extras/special_bubbles.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"

namespace popcove {
namespace {

// Not above zero, so DestroyCor adds no pause to its one fixed step for each bubble.
constexpr float kEveryStep = -1;
constexpr float kLineSpeed = 0.001f;
constexpr int kBubblesPerChime = 6;
constexpr int kChimes = 4;
constexpr int kBombPops = 3;
constexpr float kBlastTime = 0.5f;
// Wider than the board, in cells and in world units alike.
constexpr int kRowReach = 10;
constexpr int kVineRows = 6;
constexpr float kLeafGap = 0.05f;

// The centre piece of a turning grid is proof against everything.
bool CanBeTaken(const Ball* ball) { return ball && ball->itemKind().itemType != ItemTypes::Rotation; }

std::vector<Ball*> BallsIn(const std::vector<Square*>& cells) {
  std::vector<Ball*> balls;
  for (Square* cell : cells) {
    if (CanBeTaken(cell->Busy())) balls.push_back(cell->Busy());
  }
  return balls;
}

// Appends to what the caller has gathered. A bubble already in the list is not added again, which
// lets GetLine put its own bubble first although the cast can meet it too.
void AddBallsAlong(Vec2 from, Vec2 to, std::vector<Ball*>& balls) {
  for (const CastHit& hit : Physics::LineCastAll(from, to, kFixedBalls)) {
    Ball* ball = hit.collider->Get<Ball>();
    if (CanBeTaken(ball) && std::ranges::count(balls, ball) == 0) balls.push_back(ball);
  }
}

std::vector<Square*> RowOf(const Square& cell) {
  // Reaches past the walls on purpose: from column 4 it asks for -6 to 14, so the whole row is
  // covered wherever the cell lies.
  return creatorBall::Instance->GetSquares({cell.col - kRowReach, cell.row}, {cell.col + kRowReach, cell.row}, true);
}

// From the cell out to the wall, the way a beam runs (a negative reach goes left).
std::vector<Square*> RunFrom(const Square& cell, int reach) {
  return creatorBall::Instance->GetSquares({cell.col + reach, cell.row}, {cell.col, cell.row}, true);
}

}  // namespace

void mainscript::AddDestroying(Ball& ball) {
  if (std::count(destroyingBalls.begin(), destroyingBalls.end(), &ball) == 0) destroyingBalls.emplace_back(ball);
}

void mainscript::destroyBallsArray(const std::vector<Ball*>& b, float speed, bool byPower, Action callback) {
  BallSet distinct;
  for (Ball* ball : b) distinct.Add(ball);
  // The routine runs on over many frames, so the raw pointers become Refs, which can be tested
  // after each wait.
  StartRoutine(DestroyCor({distinct.List().begin(), distinct.List().end()}, speed, byPower, std::move(callback)));
}

Routine mainscript::DestroyCor(std::vector<Ref<Ball>> b, float speed, bool byPower, Action callback) {
  int count = 0;
  for (const Ref<Ball>& ball : b) {
    if (!ball) continue;
    AddDestroying(*ball);
    // Only bubbles that still exist are counted; the 6th, 12th and 18th of them chime.
    if (++count % kBubblesPerChime == 0) {
      SoundBase::Play(&SoundBase::combo, Random::Cosmetic().Range(0, kChimes));
    }
    co_await FixedStep();
    if (speed > 0) co_await Seconds(speed);
    // The bubble may have gone during the wait, for instance through another effect.
    if (!ball) continue;
    if (!byPower) ball->CheckNearBreakableExp();
    ball->destroy(byPower);
  }
  callback();
}

void mainscript::DestroyAround(Ball& thisBall, int radius, Action callback) {
  std::vector<Square*> cells = creatorBall::Instance->GetSquaresInRings(*thisBall.square, radius);
  if (Object* blast = Instantiate(Template("Particles/FireExplosion"), thisBall.Position())) blast->Destroy(kBlastTime);
  for (int i = 0; i < kBombPops; ++i) SoundBase::Play(&SoundBase::pops);
  destroyBallsArray(BallsIn(cells), kEveryStep, true, std::move(callback));
}

std::vector<Ball*> mainscript::GetLine(Ball& ball) const {
  std::vector<Ball*> line{&ball};
  AddBallsAlong(ball.Position() - Vec2{kRowReach, 0}, ball.Position() + Vec2{kRowReach, 0}, line);
  return line;
}

void mainscript::DestroyLine(Ball& ball, bool waterEffect, Action callback) {
  // The dry line is paced and calls back after its last bubble. The water one, for which the
  // bubble must sit in a cell, destroys its row within this call and calls back at once.
  if (!waterEffect) return destroyBallsArray(GetLine(ball), kLineSpeed, false, std::move(callback));
  WaterEffect(ball, RowOf(*ball.square));
  callback();
}

void mainscript::WaterEffect(Ball& ball, std::vector<Square*> cells) {
  Vec2 source = ball.Position();
  if (Object* wave = Instantiate(Template("Particles/LaserExplosion"), source)) wave->Rotation(ball.Self().Rotation());
  SoundBase::Play(&SoundBase::wave);
  std::ranges::stable_sort(cells, {}, [source](Square* cell) { return Distance(cell->Position(), source); });
  for (Ball* washed : BallsIn(cells)) {
    washed->disableBasicExplosion = true;
    WaitForDestroyComponent::Mark(washed->Self());
    washed->destroy(true, {Powerups::WATER});
  }
}

void mainscript::DestroyLaserLine(Ball& thisBall, Action callback) {
  auto* arrow = thisBall.Self().GetInChildren<ArrowLaser>();
  float angle = arrow ? arrow->angle : 0;
  if (arrow) arrow->ShowBeam();

  std::vector<Ball*> line;
  // A level beam never meets the top of the view, so it follows the cells instead: 0 goes left and
  // 180 goes right. Other angles are cast as a line; 90, for one, runs straight up. Without an
  // arrow the angle stays 0.
  if (angle == 0 || angle == 180) {
    line = BallsIn(RunFrom(*thisBall.square, angle == 0 ? -kRowReach : kRowReach));
    for (Ball* ball : line) ball->disableBasicExplosion = true;
  } else {
    Vec2 crosspoint;
    line = GetLaserLineBalls(thisBall.Position(), thisBall.Position() + Vec2{-1, 0}.Rotated(-angle), crosspoint);
  }
  line.insert(line.begin(), &thisBall);
  destroyBallsArray(line, kLineSpeed, true, std::move(callback));
}

std::vector<Ball*> mainscript::GetLaserLineBalls(Vec2 lineStart, Vec2 lineEnd, Vec2& crosspoint) const {
  // Both lines are taken as endless, so lineEnd gives only the direction. It must differ in height
  // from lineStart, or the crossing comes back as (0, 0).
  crosspoint = GetIntersection({kRowReach, cornerPos.y}, {-kRowReach, cornerPos.y}, lineStart, lineEnd);
  std::vector<Ball*> balls;
  AddBallsAlong(lineStart, crosspoint, balls);
  return balls;
}

Vec2 mainscript::GetIntersection(Vec2 lineFirstStar, Vec2 lineFirstEnd, Vec2 lineSecondStar, Vec2 lineSecondEnd) {
  Vec2 first = lineFirstEnd - lineFirstStar;
  Vec2 second = lineSecondEnd - lineSecondStar;
  if (Cross(first, second) == 0) return {};
  // The quotient says how far along the first line the crossing lies. With a top from (10, 5) to
  // (-10, 5) and a second line from (2, 0) to (2, 1), it is -8 / -20 = 0.4, which gives 10 - 20 *
  // 0.4 = 2, so (2, 5).
  return lineFirstStar + first * (Cross(lineSecondStar - lineFirstStar, second) / Cross(first, second));
}

void mainscript::GrowEffectPub(Ball& thisBall, Action callback) {
  StartRoutine(GrowEffect(thisBall, std::move(callback)));
}

Routine mainscript::GrowEffect(Ref<Ball> thisBall, Action callback) {
  SoundBase::Play(&SoundBase::leaf);
  // The vine spans seven rows and ends at the target's: row 8 gives 2 to 8. With no target in a
  // cell, it ends one row before thisBall's, in the same column. The cells are settled here
  // because thisBall is destroyed before the leaves grow.
  bool hasTarget = BallOnLine && BallOnLine->square;
  int column = hasTarget ? BallOnLine->square->col : thisBall->square->col;
  int row = hasTarget ? BallOnLine->square->row : thisBall->square->row - 1;
  std::vector<Ref<Square>> cells;
  for (Square* cell : creatorBall::Instance->GetSquares({column, row - kVineRows}, {column, row}, true)) {
    cells.emplace_back(cell);
  }
  thisBall->HideBallAndPrefabs();
  thisBall->destroy();

  // Holds one entry for each cell, empty where no leaf was made, so the second loop can use one
  // index for both lists.
  std::vector<Ref<Object>> leaves;
  for (const Ref<Square>& cell : cells) {
    Ref<Object> leaf = leaves.emplace_back(Instantiate(thisBall->LeafEffect, cell->Position(), &cell->Self()));
    if (Ball* ball = cell->Busy(); CanBeTaken(ball)) {
      WaitForDestroyComponent::Mark(ball->Self());
      if (auto* picture = leaf ? leaf->GetInChildren<Sorted>() : nullptr) {
        picture->Order(ball->Renderer().Order() + Ball::kOverlayOrder);
      }
    }
    if (auto* growth = leaf ? leaf->GetInChildren<BeginLeafAnimation>() : nullptr) co_await growth->UntilFinished();
    // Busy is read again because the cell may have changed while the leaf grew.
    if (CanBeTaken(cell->Busy())) cell->Busy()->HideBallAndPrefabs();
    co_await FixedStep();
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (Ball* ball = cells[i]->Busy()) ball->destroy(true);
    if (leaves[i]) leaves[i]->Destroy();
    co_await Seconds(kLeafGap);
  }
  callback();
}

void mainscript::DestroySingle(Object& obj) {
  Ball* ball = obj.Get<Ball>();
  if (!ball) return;
  if (obj.Tag() == "light") {
    SoundBase::Play(&SoundBase::spark);
    // The row is gathered within this call, before the bubble itself is destroyed below; the
    // others in it follow step by step.
    DestroyLine(*ball, false, nullptr);
  }
  ball->destroy();
}

}  // namespace popcove
