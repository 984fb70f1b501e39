/*
 * Assembles the shared animations from tweens and sequences, handing most of them back so that
 * callers can extend or stop them. The fading moves, the dialog ones included, all end in
 * FadeMove, and MoveToOff is MoveByOff seen from the other end. Many recipes put the object in its
 * starting state during the call itself, before any step has played.
 */
#include "ui/tween/tween_mgr.h"

#include "engine/draw/canvas.h"

namespace popcove {
namespace {

constexpr float kPopOvershoot = 0.1f;
constexpr float kPopDip = 0.05f;
constexpr float kPopBeat = 0.1f;

constexpr float kDialogLift = 200;
constexpr float kDialogDip = 10;
constexpr float kDialogTravelTime = 0.2f;
constexpr float kDialogDipTime = 0.1f;

CanvasGroup& GroupAt(Object& object, float alpha) {
  auto& group = object.GetOrAdd<CanvasGroup>();
  group.Alpha(alpha);
  return group;
}

}  // namespace

Tween TweenMgr::FadeTo(Component& self, float start, float end, float time) {
  auto& group = self.Self().GetOrAdd<CanvasGroup>();
  return Tweens::Progress(group, time, [=, &group](float progress) { group.Alpha(Lerp(start, end, progress)); });
}

// The overshoot and dip are fixed amounts, not proportions of `max`. From 0 to 1 in 0.2 s, it
// grows to 1.1, holds for 0.1 s, dips to 0.95 and settles at 1 after 0.5 s.
Sequence TweenMgr::ScaleMinToMax(Object& tf, float min, float max, float time) {
  tf.LocalScale(min);
  return Sequence(tf)
      .Append(Tweens::Scale(tf, max + kPopOvershoot, time))
      .AppendInterval(kPopBeat)
      .Append(Tweens::Scale(tf, max - kPopDip, kPopBeat))
      .Append(Tweens::Scale(tf, max, kPopBeat));
}

// The swell and the pause come on top of `time`, so the whole takes 0.15 s longer.
Sequence TweenMgr::ScaleMaxToMin(Object& tf, float max, float min, float time) {
  tf.LocalScale(max);
  return Sequence(tf)
      .Append(Tweens::Scale(tf, max + kPopOvershoot, kPopBeat / 2))
      .AppendInterval(kPopBeat)
      .Append(Tweens::Scale(tf, min, time));
}

Sequence TweenMgr::DialogIn(Object& tf, Vec2 orign) {
  // Only the height of `orign` counts; the object keeps its own x. With a height of 0 it starts at
  // 200, falls to -10 and rises to 0.
  const Vec2 rest{tf.LocalPosition().x, orign.y};
  tf.LocalPosition(rest + Vec2{0, kDialogLift});
  return FadeInMoveTo(tf, rest - Vec2{0, kDialogDip}, kDialogTravelTime)
      .Append(Tweens::LocalMove(tf, rest, kDialogDipTime));
}

Sequence TweenMgr::DialogOut(Object& tf, Vec2 orign, Action endCall) {
  const Vec2 rest{tf.LocalPosition().x, orign.y};
  // Leaving starts from the resting height, wherever the object was.
  tf.LocalPosition(rest);
  Sequence dip = Sequence(tf).Append(Tweens::LocalMove(tf, rest - Vec2{0, kDialogDip}, kDialogDipTime));
  // Passing the dip in makes the lift and fade follow it in one sequence, so `endCall` runs after
  // both.
  return FadeOutMoveTo(tf, rest + Vec2{0, kDialogLift}, kDialogTravelTime, false, dip)
      .AppendCallback(std::move(endCall));
}

Sequence TweenMgr::FadeMove(Object& tf, Vec2 pos, bool b_from, float time, float f_alpha_s, float f_alpha_e,
                            Sequence sequence) {
  // A default-constructed sequence is not active, which is how an omitted argument is told from
  // one to extend.
  if (!sequence.IsActive()) sequence = Sequence(tf);
  Tween move = Tweens::LocalMove(tf, pos, time);
  if (b_from) move.From();
  // The starting alpha is set now, not when this step's turn comes. A fade-in added behind earlier
  // steps therefore hides the object while they play.
  return sequence.Append(move).Join(Tweens::Fade(GroupAt(tf, f_alpha_s), f_alpha_e, time));
}

Sequence TweenMgr::FadeInMoveTo(Object& tf, Vec2 pos, float time, bool b_from, Sequence sequence) {
  return FadeMove(tf, pos, b_from, time, 0, 1, std::move(sequence));
}

Sequence TweenMgr::FadeInMoveBy(Object& tf, Vec2 off, float time, bool b_from, Sequence sequence) {
  // The offset is measured from the position at the time of the call, even if earlier steps in
  // `sequence` will move the object first.
  return FadeInMoveTo(tf, tf.LocalPosition() + off, time, b_from, std::move(sequence));
}

Sequence TweenMgr::FadeOutMoveTo(Object& tf, Vec2 pos, float time, bool b_from, Sequence sequence) {
  return FadeMove(tf, pos, b_from, time, 1, 0, std::move(sequence));
}

Sequence TweenMgr::FadeOutMoveBy(Object& tf, Vec2 off, float time, bool b_from, Sequence sequence) {
  return FadeOutMoveTo(tf, tf.LocalPosition() + off, time, b_from, std::move(sequence));
}

void TweenMgr::MoveToOff(Object& tf, Vec2 orign, Vec2 off, float time, Action callback) {
  // Takes the far point as the origin and reverses the offset. With `orign` 0 and `off` 50,
  // MoveByOff gets 50 and -50, so it places the object at 0 and moves it to 50.
  MoveByOff(tf, orign + off, -off, time, std::move(callback));
}

Tween TweenMgr::MoveByOff(Object& tf, Vec2 orign, Vec2 off, float time, Action callback) {
  tf.LocalPosition(orign + off);
  return Tweens::LocalMove(tf, orign, time).OnComplete(std::move(callback));
}

Tween TweenMgr::DelayCall(float delay, Action callback) { return Tweens::After(delay, std::move(callback)); }

Tween TweenMgr::NumberTo(float delay, int n_start, int n_end, Callback<int> callback, float delayTime) {
  return Tweens::Count(n_start, n_end, delay, std::move(callback)).Delay(delayTime);
}

Tween TweenMgr::NumberTo(float delay, float f_start, float f_end, Callback<float> callback) {
  return Tweens::Number(f_start, f_end, delay, std::move(callback));
}

}  // namespace popcove
