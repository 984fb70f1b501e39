/*
 * Moves objects by tween, by frame or by routine. The sliding, floating and flying components keep
 * their tweens, so that a new call can finish or kill the old one before it starts another.
 * ActionCircle turns a little in each Update, and ActionRandomMove runs one routine that picks a
 * point, sets off and waits.
 */
#include "ui/tween/move_actions.h"

#include "engine/app/time.h"
#include "engine/base/random.h"

namespace popcove {

// The direction picks the axis and sign, and the IN kinds then play the same move backwards. For a
// rectangle at x 0 with width 200, LEFT_OUT ends at -200, while LEFT_IN starts at -200 and ends at
// 0.
Tween ActionMove::MoveByHeightWidth(Object& rect, float height, float width, MOVEDIR dir, float time, Action end) {
  const Vec2 here = rect.LocalPosition();
  Tween move;
  if (dir == UP_IN || dir == UP_OUT) move = Tweens::LocalMoveY(rect, here.y + height, time);
  if (dir == DOWN_IN || dir == DOWN_OUT) move = Tweens::LocalMoveY(rect, here.y - height, time);
  if (dir == LEFT_IN || dir == LEFT_OUT) move = Tweens::LocalMoveX(rect, here.x - width, time);
  if (dir == RIGHT_IN || dir == RIGHT_OUT) move = Tweens::LocalMoveX(rect, here.x + width, time);
  if (dir == UP_IN || dir == DOWN_IN || dir == LEFT_IN || dir == RIGHT_IN) move.From();
  return move.OnComplete(std::move(end));
}

Tween ActionMove::Move(Object& rect, MOVEDIR dir, float time, Action end) {
  return MoveByHeightWidth(rect, rect.Size().y, rect.Size().x, dir, time, std::move(end));
}

void ActionMove::OnEnable() {
  // Starting from the middle of an earlier slide would shift the resting position for good.
  tw.Complete();
  Vec2 distance = moveValue > 0 ? Vec2{moveValue, moveValue} : Self().Size();
  tw = MoveByHeightWidth(Self(), distance.y, distance.x, dir, time, {this, [this] { inAction(); }}).OwnedBy(*this);
}

void ActionFloat::actFloatAbs() { FloatTo(Self().LocalPosition().y + height); }

void ActionFloat::actFloat() {
  constexpr float kMostShortened = -0.2f;
  constexpr float kMostLengthened = 0.3f;
  constexpr int kPercentKeepingSide = 51;
  // Written back to the field, so the variations build up over repeated calls. A time of 2 becomes
  // something from 1.6 to 2.6, and the next call varies that.
  time += time * Random::Cosmetic().Between(kMostShortened, kMostLengthened);
  if (Random::Cosmetic().Range(0, 100) >= kPercentKeepingSide) height = -height;
  FloatTo(height);
}

void ActionFloat::OnCreate() {
  if (isPlay) actFloatAbs();
}

// The height at the moment of the call becomes the other end of the bob.
void ActionFloat::FloatTo(float y) {
  tw.Kill();
  tw = Tweens::LocalMoveY(Self(), y, time).Ease(Ease::Linear).Loops(Tween::kForever, Loop::Yoyo).OwnedBy(*this);
}

void ActionFly::fly(Vec2 tarPos, Action endCall) {
  tw.Kill();
  twScale.Kill();
  twScale = Tweens::Scale(Self(), endScale, time).OwnedBy(*this);
  // Only the move carries the end action; the shrink has the same length.
  tw = Tweens::Move(Self(), tarPos, time).OwnedBy(*this).OnComplete(std::move(endCall));
}

void ActionCircle::Update() {
  constexpr float kFullTurn = 360;
  float turn = m_RotateSpeed * Time::Delta();
  if (m_RotateSpace == Space::World) {
    // The remainder keeps the angle within one turn, so it does not grow for as long as the object
    // spins: 350 plus 15 gives 5.
    Self().Rotation(std::fmod(Self().Rotation() + turn, kFullTurn));
  } else {
    Self().LocalRotation(std::fmod(Self().LocalRotation() + turn, kFullTurn));
  }
}

void ActionRandomMove::startWork(Object& rect) {
  stop();
  routineMove = StartRoutine(Wander(rect));
}

void ActionRandomMove::OnCreate() {
  if (autoPlay) startWork(Self());
}

// An empty list ends the walk at once. The object is checked again after each wait, because it may
// have been destroyed meanwhile. The point is held by value, so editing the list during the wait
// does not disturb it.
Routine ActionRandomMove::Wander(Ref<Object> rect) {
  for (int index = 0; rect && index < std::ssize(allPoints);) {
    const PointsData point = allPoints[index];
    Tweens::LocalMove(*rect, point.pos, moveNextPointTime);
    co_await Seconds(point.time);
    index = IndexAfter(point);
  }
}

// Steps past the end all land on 0 instead of wrapping round: from index 3 of 5, a step of 1 gives
// 4, and a step of 2 or 3 gives 0. A point no longer in the list counts as the end, so the walk
// resumes at 0.
int ActionRandomMove::IndexAfter(const PointsData& point) const {
  const int count = static_cast<int>(allPoints.size());
  int next = static_cast<int>(std::ranges::find(allPoints, point) - allPoints.begin());
  next += Random::Cosmetic().Range(1, count);
  return next < count ? next : 0;
}

}  // namespace popcove
