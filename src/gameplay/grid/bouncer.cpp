/*
 * Moves a bubble between launcher slots and gathers linked bubbles of one colour. bounceTo() makes
 * the board wait and starts a tween, whose completion lets the board go on. For the launcher's own
 * slot that completion is newBall(), which also marks the bubble as new and has the board set its
 * colours. GlideToTarget() and JumpToTarget() rely on the start, end and time that bounceTo()
 * stored.
 */
#include "gameplay/grid/bouncer.h"

#include "engine/app/time.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/square.h"

namespace popcove {
namespace {

constexpr float kCarryTime = 0.15f;
constexpr float kSlowCarryTime = 0.5f;
constexpr float kGlideStep = 1.0f / 30;
constexpr float kCarryTimeAfterWin = 0.00001f;

}  // namespace

void bouncer::bounceTo(Vec2 target, bool isBoxCatapult) {
  Square::SetWaitForAnim(true);
  tempPosition = Position();
  targetPrepare = target;
  startTime = Time::Now();
  startBounce = true;
  // During the win the waiting bubbles arrive almost at once, but the completion still runs and
  // releases the board.
  bool hurries = !isBoxCatapult && GameEvent::GameStatus() == GameState::WinProccess;
  Tween carry = Tweens::Move(Self(), target, hurries ? kCarryTimeAfterWin : kCarryTime).Ease(Ease::Linear);
  if (!isBoxCatapult) {
    carry.OnComplete([] { Square::SetWaitForAnim(false); });
    return;
  }
  carry.OnComplete({this, &bouncer::newBall});
  mainscript& board = *mainscript::Instance;
  // A carry that finds the flag false only sets it, so the special bubbles change from the next
  // carry on.
  if (std::exchange(board.IsChangeStep, true)) board.ChangeEveryStep();
}

Routine bouncer::GlideToTarget() {
  while (Distance(Position(), targetPrepare) > Ball::kReach && !Get<Ball>()->setTarget) {
    // The position comes from the time elapsed, not from the number of steps: 0.25 seconds after
    // the start it is halfway.
    Position(Lerp(tempPosition, targetPrepare, Clamp01(static_cast<float>(Time::Now() - startTime) / kSlowCarryTime)));
    co_await Seconds(kGlideStep);
  }
}

Routine bouncer::JumpToTarget() {
  co_await Seconds(kSlowCarryTime);
  Position(targetPrepare);
  Get<Ball>()->newBall = true;
}

void bouncer::newBall() {
  Get<Ball>()->newBall = true;
  Square::SetWaitForAnim(false);
  mainscript::Instance->SetColorsForNewBall();
}

void bouncer::checkNextNearestColor(BallSet& b) {
  ItemColor color = Get<Ball>()->itemKind().color;
  for (Ball* other : Ball::FixedAround(Position(), Ball::kReach)) {
    if (other->itemKind().color != color || !other->itemKind().MatchesByColor()) continue;
    // Centres are measured again, since a collider can overlap the circle from further off. Add()
    // refuses bubbles already in the set, which is what ends the recursion.
    if (Distance(other->Position(), Position()) > Ball::kReach || !b.Add(other)) continue;
    // The mark spreads from the first bubble of the set to those joined to it.
    if (b.List().front()->isDestoryByColorBoost) other->isDestoryByColorBoost = true;
    other->Get<bouncer>()->checkNextNearestColor(b);
  }
}

void bouncer::connectNearBalls() { Get<Ball>()->FindNeighbours(nearBalls); }

}  // namespace popcove
