/*
 * Turns the whole level about its centre when a bubble hits it, and wins the level once only the
 * centre is left. Rotate works out the turn from the shot and starts the tween; FinishTurning then
 * clears up what the turn has brought to the walls, and CheckGameStatue gives play back and looks
 * for the win.
 */
#include "gameplay/modes/round.h"

#include <algorithm>

#include "core/media/sound_base.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/bubble/freed_pet.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

constexpr float kTurnDelay = 0.1f;
constexpr float kTurnTime = 1;

}  // namespace

// Half the angle between the line back along the shot and the line out from the centre. With the
// centre at (0, 0), the ball at (2, 0) and _dir at (4, 2), these are (2, 2) and (2, 0): 45 degrees
// apart, so the turn is 22.5.
float LockLevelRounded::TurnAngle(Vec2 _dir, Vec2 _ballPos, Vec2 center) {
  Vec2 back = _dir - _ballPos;
  Vec2 outward = _ballPos - center;
  float angle = std::atan2(std::abs(Cross(back, outward)), Dot(back, outward)) * kRadToDeg / 2;
  // Positive, thus clockwise, when the ball is right of the centre and _dir above it, or neither.
  return (_ballPos.x > center.x) != (_dir.y > center.y) ? -angle : angle;
}

void LockLevelRounded::Start() {
  Instance = this;
  staticPos = Position();
  newRot = 0;
}

void LockLevelRounded::Rotate(Vec2 _dir, Vec2 _ballPos) {
  Object* center = mainscript::Instance->Balls->FindChild(kCenterTag);
  if (!center) return;
  angle = TurnAngle(_dir, _ballPos, center->Position());
  // Clockwise, so against the sense in which rotations count.
  newRot = Self().LocalRotation() - angle;
  addForce = true;
  SoundBase::Play(&SoundBase::kreakWheel);
  Tweens::Rotate(Self(), newRot, kTurnTime).Delay(kTurnDelay).OnComplete({this, &LockLevelRounded::FinishTurning});
}

void LockLevelRounded::FinishTurning() {
  mainscript& board = *mainscript::Instance;
  board.CheckBallsBorderCross();
  // What hung from a bubble that a wall has taken must fall now, not after the next shot.
  if (!board.newBall && std::ranges::any_of(board.GridBalls(), [](Ball* ball) { return ball->Destroyed(); }))
    board.EndTurn();
  CheckGameStatue();
}

void LockLevelRounded::CheckGameStatue() {
  mainscript& board = *mainscript::Instance;
  board.block = false;
  GameEvent::Unblock();
  // Play is unblocked first, whatever the outcome. hasFinished keeps a later turn from counting
  // the win again.
  if (hasFinished || !board.IsOnlyCenterLeft()) return;

  hasFinished = true;
  LevelData::AddTargetCount(1);
  GameEvent::GameStatus(GameState::WinProccess);
  ReleasePet(Position(), "COLOR");
  board.Balls->Child(0).LocalScale(0);
}

}  // namespace popcove
