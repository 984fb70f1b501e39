// A shot, from the release of the finger until it stops. It does not bounce by physics: it retraces the path that the
// aim line worked out, and is aimed anew at every wall.
#include "core/media/sound_base.h"
#include "core/scenes/global.h"
#include "engine/app/input.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/widgets/pointer.h"
#include "gameplay/aim/aim_line.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/boosters/lamp.h"
#include "gameplay/boosters/rocket_meter.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

// Carries a shot from launch to landing, loss or the burst after a win. Update launches it through
// StartBall, which spends the move, asks the aim line for the path and gives the first push.
// Contacts then either send it along the next leg, with wayIndex marking its place in
// listwaypoints, or end the flight in StopBall, which starts the search for a cell. FixedUpdate
// makes the final move into that cell and watches for shots that stall or drop out. Throughout,
// setTarget means that the bubble is on its way, and whatever ends a flight has to clear it.
constexpr float movespeed = 16;
constexpr float kLostBelow = -7;
constexpr float kLostAbove = 10;
constexpr float kCornerRadius = 0.3f;
constexpr float kNearlyVertical = 0.2f;
constexpr float kStallDistance = 0.01f;
constexpr float DetectNoMoveTime = 2;
constexpr float kStalledLinger = 0.1f;
constexpr float kBorderProbeRadius = 0.1f;
constexpr float kUnlockDelay = 0.1f;

constexpr float kPushedBoxSize = 0.5f;
constexpr int kPushSpread = 3;
constexpr float kPushHeight = 2;
constexpr float kPushTime = 0.6f;
constexpr float kSparkSpeed = 8;

}  // namespace

void Ball::Update() {
  if (Input::PointerReleased()) {
    // A finger lifted from a button was never aiming, and the frame's other checks wait too.
    if (Pointer::IsOverUi()) return;
    if (IsReadyToFire()) StartBall(drawLine->lastTouchDir, nullptr, true);
  }
  if (!setTarget) return;

  const Object& grid = *mainscript::Instance->Balls;
  float height = Position().y;
  // An empty grid is dealt with here, so the next line can rely on there being a first child to
  // compare heights with.
  if (height < kLostBelow || (height > kLostAbove && grid.ChildCount() == 0)) return Discard();
  if (height > kLostAbove && height > grid.Child(0).Position().y) StopBall(true);
}

bool Ball::IsReadyToFire() const {
  const mainscript& board = *mainscript::Instance;
  // StartBall fills newBall2, so no second shot can start until that is cleared. A zero
  // lastTouchDir means that nothing has been aimed at.
  return newBall && !launched && !setTarget && !board.newBall2 && GameEvent::GameStatus() == GameState::Playing &&
         drawLine->lastTouchDir != Vec2{} && Camera::ScreenToWorld(Input::PointerPosition()).y > board.lowerLineAngle &&
         !mainscript::StopControl && !creatorBall::IsLevelMoving();
}

void Ball::StartBall(Vec2 worldPos, Ball* targetBall_, bool loseMove) {
  mainscript& board = *mainscript::Instance;
  // The status of a win in progress is kept, as bubbles fired then must not turn it back into
  // ordinary play.
  if (GameEvent::GameStatus() != GameState::WinProccess) GameEvent::GameStatus(GameState::BlockedGame);
  if (loseMove) {
    board.limitHasAdd = false;
    LevelData::LimitAmount(LevelData::LimitAmount() - 1);
    ++Global::LevelSteps;
  }
  Square& launcher = *board.boxCatapult;
  if (launcher.aim_boost_effect) launcher.aim_boost_effect->Active(false);
  // The launcher would notice by itself, but not while the board is held, and by then a quick shot has landed.
  if (launcher.Busy() == this) launcher.Busy(nullptr);
  board.destroyingBalls.clear();
  // Starts the count from which OnDestroy decides to cheer, so that each shot is judged by itself.
  board.countOfDestroyEveryStep = 0;
  NotSorting = false;
  OnThrew.Raise();

  // SetupBall hung it on the camera; from here on it must move independently of that.
  Self().Parent(&board.Self());
  Self().LocalScale(1);
  SoundBase::Play(&SoundBase::shot);
  circle_->Enabled(true);
  launched = setTarget = true;
  // The zero point stands for no point, so (0, 0) cannot itself be aimed at when a target bubble
  // is given.
  target = worldPos == Vec2{} && targetBall_ ? targetBall_->Position() : worldPos;
  dropTarget = Position();
  // Point 0 is the start and point 1 the end of the leg flown first, so the first wall contact
  // needs point 2.
  wayIndex = 2;
  listwaypoints = DrawLine::RayCastBall(dropTarget, target, targetBall);
  Log::Info("targetBall {}", targetBall ? targetBall->Self().Name() : "null");

  board.newBall = board.newBall2 = board.lastLauchingBall = this;
  board.BallOnLine = targetBall;
  if (LevelData::GetTarget() != TargetType::Round) creatorBall::Instance->levelMoving = true;
  if (powerUp == Powerups::LASER && board.lauchingBall == this) {
    BoostVariables::ResetBoosts();
    ReleaseRocket();
  }
  Instantiate(board.trailing, &Self());
  HeadAlong(dropTarget, target);
  if (isNotFree) Lamp::UseReal(itemType);
}

// Lights the rocket, which from now on outlasts the bubble's overlays.
Object* Ball::ReleaseRocket() {
  Object* rocket = Self().FindChild("Bubble_rocket_ani");
  if (!rocket) return nullptr;
  // Once off the list, it is passed over by DestroyPrefabs.
  std::erase(prefabList, rocket);
  for (const char* name : {"Rocket_trail_02", "Rocket_emission_eff"}) {
    if (Object* effect = rocket->FindChild(name)) effect->Active(true);
  }
  return rocket;
}

void Ball::HeadAlong(Vec2 from, Vec2 to) {
  // Without this the push would add to the old velocity and bend the new course. The direction is
  // normalized, so the length of a leg does not matter: from (0, 0) to (3, 4) the force is (9.6,
  // 12.8).
  rb->Velocity({});
  rb->AddForce((to - from).Normalized() * movespeed);
}

void Ball::OnCollisionEnter(Collider& other) {
  if (!setTarget || !rb) return;
  const std::string& wall = other.Self().Name();
  bool isRound = LevelData::GetTarget() == TargetType::Round;
  // Asked before the wall names, because a contact in a corner is with a wall too and would
  // otherwise be taken for a plain bounce.
  if (isRound && BounceOffCorner()) return;
  if (wall == "LeftBorder" || wall == "RightBorder" || (isRound && wall == "TopBorder")) return BounceOffWall();
  // A turning grid lets a shot come back down, and then it is lost.
  if (isRound && newBall && wall == "BottomBorder") {
    destroy();
    // StartBall blocked the game, and this shot will not land to end the turn.
    return GameEvent::Unblock();
  }
  // Whatever is not a wall here is handled just as if it had been a trigger, so bubbles and a
  // ceiling that holds have one set of rules.
  OnTriggerEnter(other);
}

// In a corner the path has two points too close together for a contact each.
bool Ball::BounceOffCorner() {
  // False passes the contact back to OnCollisionEnter, which goes on to the wall names.
  if (wayIndex >= PathPoints()) return false;
  const mainscript& board = *mainscript::Instance;
  Vec2 point = listwaypoints[wayIndex - 1];
  // A point 0.2 to the side of a corner and 0.2 below it is about 0.28 away, and so counts as in
  // the corner.
  if (Distance(point, {board.leftBorder, board.topBorder}) >= kCornerRadius &&
      Distance(point, {board.rightBorder, board.topBorder}) >= kCornerRadius) {
    return false;
  }
  rb->Velocity({});
  // With nowhere further to go, the wall's own rule decides.
  if (wayIndex + 1 >= PathPoints()) return false;
  HeadAlong(listwaypoints[wayIndex], listwaypoints[wayIndex + 1]);
  ++wayIndex;
  return true;
}

void Ball::BounceOffWall() {
  rb->Velocity({});
  SoundBase::Play(&SoundBase::elimination2);
  // With four points, the first wall sends the shot from point 1 to 2 and the second from 2 to 3.
  // wayIndex is then 4, and a further wall leaves it at rest.
  if (wayIndex >= PathPoints()) return;
  Vec2 from = listwaypoints[wayIndex - 1];
  Vec2 to = listwaypoints[wayIndex];
  // A leg that hardly leaves the wall, such as from x 2.5 to 2.4, is not flown; the shot looks for
  // a cell where it is.
  if (std::abs(to.x - from.x) < kNearlyVertical) return StopBall(true);
  HeadAlong(from, to);
  ++wayIndex;
}

void Ball::OnTriggerEnter(Collider& other) {
  if (!setTarget || !Enabled()) return;
  Ball* ball = other.Get<Ball>();
  if (ball && IsNamedLikeOne(ball->Self()) && !IsNamedLike("bug")) return TouchBall(*ball);
  if (ball && ball->Self().Name().starts_with("ball") && Self().Name().starts_with("bug")) return Devour(*ball);
  TargetType goal = LevelData::GetTarget();
  bool hasCeiling = goal == TargetType::Top || goal == TargetType::RescuePets || goal == TargetType::Boss;
  // StopBall sets findMesh, so a second touch of the ceiling does not start another search.
  if (other.Self().Name() == "TopBorder" && hasCeiling && !findMesh) StopBall(true);
}

// A bug eats what has its colour, without a burst or a score.
void Ball::Devour(Ball& other) {
  // This bypasses destroy(), but OnDestroy still runs, so the bubble can still count as a target.
  if (other.itemKind().color == itemKind().color) other.Self().Destroy();
}

void Ball::TouchBall(Ball& other) {
  // Still enabled means not yet fixed, and a shot cannot land on such a bubble.
  if (other.Enabled()) return;
  if (other.Self().Tag() == "black_hole" && GameEvent::GameStatus() == GameState::Playing) {
    SoundBase::Play(&SoundBase::black_hole);
    mainscript::Instance->DestroySingle(Self());
    return Discard();
  }
  // It passes through all but the bubble it was aimed at.
  if (targetBall != &other || other.falling) return;
  // Makes up for a last wall contact that never came. With three points and wayIndex still 2,
  // being within 1 of the last point raises it to 3, and the shot may stop. A straight shot has
  // two points and can stop at once.
  if (wayIndex + 1 == PathPoints() && Distance(listwaypoints.back(), Position()) < kReach) ++wayIndex;
  if (wayIndex == PathPoints()) StopBall(true, &other);
}

void Ball::FixedUpdate() {
  if (GameEvent::GameStatus() == GameState::GameOver) return;
  // The exchange clears the flag, so the move to the cell is made once.
  if (std::exchange(stopedBall, false)) {
    Position(meshPos);
    if (newBall) {
      Self().Layer(kBallLayer);
      Enabled(false);
    }
  }
  if (setTarget && newBall) WatchForStall();
  // StopBall zeroes target, so its height must be read before. Only a shot aimed below 0 is given
  // up here.
  if (setTarget && Position().y <= mainscript::Instance->bottomBorder && target.y < 0) {
    ExplEffect();
    StopBall(false);
    Discard();
  }
}

void Ball::WatchForStall() {
  // Compares with the step before, not with where the wait began. One step of 0.01 or more resets
  // the clock, so the shot must hang still for over 2 seconds on end.
  bool hasMoved = Distance(Position(), std::exchange(lastCheckPos, Position())) >= kStallDistance;
  DetectTimeTick = hasMoved ? 0 : DetectTimeTick + Time::kFixedStep;
  if (DetectTimeTick > DetectNoMoveTime) Discard(kStalledLinger);
}

// Gives up a shot that will never land. Its move stays spent.
void Ball::Discard(float delay) {
  // Cleared before Destroy because the bubble may linger. With setTarget still on, Update or
  // FixedUpdate could discard it again and end the turn twice.
  newBall = setTarget = findMesh = false;
  Self().Destroy(delay);
  mainscript::Instance->EndTurn();
}

void Ball::StopBall(bool pulltoMesh, Ball* otherBall) {
  // The bubble found by the aim line takes precedence over the one touched. Both may be null, as
  // when the ceiling stops the shot.
  Ball* struck = mainscript::Instance->BallOnLine ? mainscript::Instance->BallOnLine.Get() : otherBall;
  if (struck && struck->square) struck->square->EnableMeshesAround();
  launched = findMesh = true;
  setTarget = false;
  target = {};
  if (rb) rb->Velocity({});
  ResetBox(kFixedBoxSize);
  if (pulltoMesh) StartRoutine(pullToMesh());
}

void Ball::PushBallAFterWin(Ref<Object> fTarget) {
  SoundBase::Play(&SoundBase::bubble_cannon);
  ResetBox(kPushedBoxSize);
  box_->Enabled(false);
  circle_->Enabled(false);
  Enabled(false);
  setTarget = true;
  target = {Random::Cosmetic().Range(-kPushSpread, kPushSpread + 1), kPushHeight};
  // Not normalized, so the lower the start, the harder the push: from (0, -4) towards (1, 2) it is
  // (1, 6).
  if (rb) rb->AddForce(target - dropTarget);
  Self().Tag(kLeavingTag);
  typeScore = ScoreType::Push;
  StartRoutine(BurstAfterWin(std::move(fTarget)));
}

Routine Ball::BurstAfterWin(Ref<Object> fTarget) {
  co_await Seconds(kPushTime);
  // The target may have gone during the wait. Then there is no spark, but the bubble still bursts.
  if (fTarget) mainscript::Instance->collectBubbles->SendSpark(Position(), fTarget->Position(), kSparkSpeed);
  destroy();
}

void Ball::CheckBallCrossedBorder() {
  // The probe is small, so a bubble whose rim alone crosses the border is kept.
  if (Physics::OverlapCircle(Position(), kBorderProbeRadius, LayerMask::Of(kBorderLayer, kNewBallLayer))) {
    mainscript::Instance->DestroySingle(Self());
  }
}

Routine Ball::AllowLaunchBall() {
  co_await Seconds(kUnlockDelay);
  // IsReadyToFire refuses every shot while StopControl is on, so this is what lets the player fire
  // again.
  mainscript::StopControl = false;
}

}  // namespace popcove
