/*
 * Sends slivers and ghosts from a popped bubble to targets chosen at random, or a ghost to the
 * boss. Each flight is a tween followed by a strike routine, which has to cope with a target that
 * went away meanwhile. A ghost bound for a bubble adds one to the count that keeps the board
 * waiting, and each way its routines can end takes that one off again. A ghost bound for the boss
 * is tracked by flyGhostCount instead.
 */
#include "gameplay/extras/flyers.h"

#include "core/media/sound_base.h"
#include "core/util/list_extend.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/extras/special_bubbles.h"
#include "gameplay/grid/square.h"
#include "gameplay/modes/boss.h"
#include "gameplay/modes/boss_builder.h"

namespace popcove {
namespace {

constexpr float kSpeed = 5;
constexpr float kSliverDelay = 0.3f;
constexpr float kGhostDelay = 0.5f;
constexpr float kHoverTime = 0.3f;
constexpr float kLingerTime = 0.2f;

// Leaves out the bubble given in `except`, those at or above the top border, those already
// destroyed and the black holes. The list can come back empty.
std::vector<Ball*> Candidates(const Object* except) {
  std::vector<Ball*> balls = mainscript::Instance->GridBalls();
  std::erase_if(balls, [except](Ball* ball) {
    return &ball->Self() == except || ball->Position().y >= mainscript::Instance->topBorder || ball->Destroyed() ||
           ball->Self().FindChild(BallBlackHole::kOverlayName);
  });
  return balls;
}

// The time follows from the distance, so flyers keep the same average speed: 10 units take 2
// seconds.
Tween Swoop(Object& flyer, Vec2 goal) {
  return Tweens::Move(flyer, goal, Distance(flyer.Position(), goal) / kSpeed).Ease(Ease::InQuad);
}

void ReleaseBoard() { Square::AddCountWaitForAnim(-1); }

}  // namespace

void BallDivision::SquareWaitForAnimFinish() { ReleaseBoard(); }

void BallDivision::FlyToTarget() {
  mainscript& board = *mainscript::Instance;
  std::vector<Ball*> candidates = Candidates(Self().Parent());
  for (int i = 0; i < NUMOFDIVISIONS && !candidates.empty(); ++i) {
    // A chosen bubble leaves the list, so two slivers never share a target. With two candidates
    // and three divisions, only two slivers fly.
    Ref<Ball> target = ListExtend::RandomPop(candidates);
    Ref<Object> sliver = Instantiate(littleSliver, Position());
    Action strike(&board, [&board, sliver, target] { board.StartRoutine(StopTargetEffect(sliver, target)); });
    Swoop(*sliver, target->Position()).Delay(kSliverDelay).OnComplete(strike);
  }
}

Routine BallDivision::StopTargetEffect(Ref<Object> sliver, Ref<Ball> ball) {
  // A target that has gone skips the hover, and the sliver just fades from the board without a
  // strike.
  if (ball) co_await Seconds(kHoverTime);
  sliver->Destroy(kLingerTime);
  if (!ball) co_return;
  SoundBase::Play(&SoundBase::elfinelimination);
  ball->destroy(true, {}, {mainscript::Instance, &mainscript::EndTurn});
}

void FlyGhost::SquareWaitForAnimFinish() { ReleaseBoard(); }

void FlyGhost::Start() {
  SoundBase::Play(&SoundBase::elfinstart);
  StartRoutine(creatorBall::Instance->boss ? FlyToBoss() : FlyToTarget());
}

Routine FlyGhost::FlyToTarget() {
  Square::AddCountWaitForAnim(1);
  co_await Seconds(kGhostDelay);
  // From here on the ghost belongs to the board and no longer depends on its former parent.
  Self().Parent(&mainscript::Instance->Self());
  std::vector<Ball*> candidates = Candidates(nullptr);
  if (candidates.empty()) {
    Self().Destroy();
    co_return ReleaseBoard();
  }
  Ref<Ball> target = ListExtend::Random(candidates);
  co_await Swoop(Self(), target->Position());
  co_await StopTargetEffect(target);
}

Routine FlyGhost::StopTargetEffect(Ref<Ball> ball) {
  if (ball) co_await Seconds(kHoverTime);
  Self().Destroy(kLingerTime);
  // With nothing to strike there is no turn to end, but the board must still be released or it
  // would go on waiting.
  if (!ball) co_return ReleaseBoard();

  SoundBase::Play(&SoundBase::elfinelimination);
  if (Object* burst = Instantiate(special_boom_eff, ball->Position())) burst->Rotation(ball->Self().Rotation());
  // The callback captures nothing, because the ghost may be gone by the time it runs. The turn
  // ends before the board is released.
  ball->DestroyNearestSameColor([] {
    mainscript::Instance->EndTurn();
    ReleaseBoard();
  });
}

Routine FlyGhost::FlyToBoss() {
  Ref<Boss> boss = creatorBall::Instance->boss;
  Square::waitForAnim = true;
  boss->BossPreHit();
  // Counted before the first wait, and taken off in StopTargetBossEffect(), which runs even if the
  // boss goes during the delay.
  ++creatorBossBall::flyGhostCount;
  co_await Seconds(kGhostDelay);
  if (boss) co_await Swoop(Self(), boss->Position());
  // Started on the grid builder, so that the count still comes down when the ghost's own object is
  // gone.
  creatorBall::Instance->StartRoutine(StopTargetBossEffect(this));
}

Routine FlyGhost::StopTargetBossEffect(Ref<FlyGhost> ghost) {
  co_await EndOfFrame();
  SoundBase::Play(&SoundBase::elfinelimination);
  if (ghost) ghost->Self().Destroy(kLingerTime);
  if (const Ref<Boss>& boss = creatorBall::Instance->boss) boss->AttackTargetCount(boss->ghostDamage);
  creatorBossBall::AddFlyGhostCount(-1);
}

}  // namespace popcove
