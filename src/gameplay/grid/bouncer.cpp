#include "gameplay/grid/bouncer.h"

#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/square.h"

namespace popcove {
namespace {

constexpr float kCarryTime = 0.15f;
constexpr float kCarryTimeAfterWin = 0.00001f;

}  // namespace

void bouncer::bounceTo(Vec2 target, bool isBoxCatapult) {
  Square::SetWaitForAnim(true);
  bool hurries = !isBoxCatapult && GameEvent::GameStatus() == GameState::WinProccess;
  Tween carry = Tweens::Move(Self(), target, hurries ? kCarryTimeAfterWin : kCarryTime).Ease(Ease::Linear);
  if (!isBoxCatapult) {
    carry.OnComplete([] { Square::SetWaitForAnim(false); });
    return;
  }
  carry.OnComplete({this, &bouncer::newBall});
  mainscript& board = *mainscript::Instance;
  if (std::exchange(board.IsChangeStep, true)) board.ChangeEveryStep();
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
    if (Distance(other->Position(), Position()) > Ball::kReach || !b.Add(other)) continue;
    if (b.List().front()->isDestoryByColorBoost) other->isDestoryByColorBoost = true;
    other->Get<bouncer>()->checkNextNearestColor(b);
  }
}

void bouncer::connectNearBalls() { Get<Ball>()->FindNeighbours(nearBalls); }

}  // namespace popcove
