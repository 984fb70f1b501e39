/*
 * Holds the bubble of each place and passes bubbles along the launcher's slots. Each frame an
 * empty slot pulls from the slot behind it, or makes a bubble when the moves left allow it, and
 * then holds what it has. The slot that gave its bubble away is emptied and refills itself in its
 * own update. The launcher lets go once its bubble has a target, which opens it for the next one.
 * The static hold stops this whole chain while it is set.
 */
#include "gameplay/grid/square.h"

#include "engine/base/log.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/bouncer.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

constexpr int kCenterOrder = 100;
constexpr int kWaitingOrder = 1;
constexpr int kNewOrder = 2;
constexpr int kLoadedOrderStep = 10;

}  // namespace

void Square::AddCountWaitForAnim(int count) {
  // Stops at zero, so one release too many does not swallow the next hold: 1 - 2 gives 0, and a
  // following + 1 holds again.
  waitForAnimCount = std::max(0, waitForAnimCount + count);
  waitForAnim = waitForAnimCount > 0;
}

// Setting the hold leaves the count alone, so a later AddCountWaitForAnim decides the flag anew
// from the count.
void Square::SetWaitForAnim(bool value) {
  waitForAnim = value;
  if (!value) waitForAnimCount = 0;
}

void Square::OnCreate() {
  boxCollider = Get<BoxCollider>();
  if (Self().Name() == "boxCatapult") role_ = Role::Launcher;
  if (Self().Name() == "boxSecond") role_ = Role::Second;
  // The slot named "boxFirst" is the last in the chain: it feeds the second slot, which feeds the
  // launcher.
  if (Self().Name() == "boxFirst") role_ = Role::Third;
}

// Passing null only empties the place. A bubble marked NotSorting, as those made for the slots
// are, is held without being linked to this square or having its collider set up.
void Square::Busy(Ball* ball) {
  busy = ball;
  if (!ball) return;
  if (role_ == Role::Launcher) mainscript::Instance->lauchingBall = ball;
  if (ball->NotSorting) return;
  ball->SetOrderPrefabs();
  ball->square = this;
  ball->SetupCollider();
  // Comes after SetOrderPrefabs so that the centre's own order is the one that stays.
  if (ball->IsCenter()) ball->Renderer().Order(kCenterOrder);
}

void Square::Update() {
  if (waitForAnim) return;
  if (!busy) {
    if (role_ == Role::Launcher) FeedLauncher();
    if (role_ == Role::Second) FeedSecondSlot();
    // The third slot is used only with the rocket ball, and only while at least three moves are
    // left to fill three slots.
    if (role_ == Role::Third && BoostVariables::IsUsingRocketBall && LevelData::LimitAmount() > 2) createBornBall();
  }
  if (busy) HoldBall();
}

void Square::FeedLauncher() {
  if (creatorBall::IsLevelMoving() || GameEvent::GameStatus() != GameState::Playing) return;
  // Written to the field and not through Busy(Ball*), which skips the grid set-up; that is why
  // lauchingBall is set by hand below.
  busy = boxSecond->Busy();
  // The second slot is not refilled for the last move.
  if (!busy && LevelData::LimitAmount() == 1) MakeBall();
  if (!busy) return;
  boxSecond->Busy(nullptr);
  busy->Renderer().Order(busy->Renderer().Order() + kLoadedOrderStep);
  mainscript::Instance->lauchingBall = busy;
  busy->Get<bouncer>()->bounceTo(Position(), true);
}

void Square::FeedSecondSlot() {
  busy = boxFirst->Busy();
  // With nothing waiting behind it, this slot makes its own bubble.
  if (!busy) return createBornBall();
  boxFirst->Busy(nullptr);
  busy->Renderer().Order(kWaitingOrder);
  busy->Get<bouncer>()->bounceTo(Position(), false);
}

void Square::createBornBall() {
  GameState status = GameEvent::GameStatus();
  int moves = LevelData::LimitAmount();
  // After a win, every move left becomes a bubble to be thrown out.
  if ((status == GameState::Playing && moves > 1) || (status == GameState::WinProccess && moves > 0)) MakeBall();
}

void Square::MakeBall() {
  busy = mainscript::Instance->createFirstBall(Position());
  busy->NotSorting = true;
  busy->Renderer().Order(kNewOrder);
}

// Repeats the parent and scale every frame. In the launcher, a bubble whose square is itself a
// slot is handed back to the board's bubbles, and one with a target is released; clearing busy
// lets the next update load another.
void Square::HoldBall() {
  Object& ball = busy->Self();
  ball.Parent(&Self());
  ball.LocalScale(1);
  if (role_ != Role::Launcher) return;
  if (busy->square && busy->square->role_ != Role::Cell) {
    ball.Parent(mainscript::Instance->Balls.Get());
    Log::Error("Square reset parent:{}", ball.Name());
    busy = nullptr;
  } else if (busy->setTarget) {
    busy = nullptr;
  }
}

void Square::OnCollisionStay(Collider& other) {
  // The first bubble to touch an empty square is kept; later contacts change nothing.
  if (!busy && Ball::IsNamedLikeOne(other.Self())) busy = other.Get<Ball>();
}

void Square::EnableMeshesAround() { creatorBall::Instance->EnableGridCollidersAroundSquare(*this); }

void Square::destroy() {
  Self().Tag(kMeshTag);
  if (busy) busy->Remove();
  busy = nullptr;
}

void Square::setColorTag(Object& ball) {
  for (const char* color : {"Orange", "Red", "Yellow"}) {
    if (ball.Name().find(color) != std::string::npos) ball.Tag("Fixed");
  }
}

}  // namespace popcove
