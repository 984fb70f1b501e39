#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace popcove {

// The animation recipes that popups, counters and flying rewards share. Positions are local unless they say otherwise,
// and a recipe that fades an object gives it a canvas group if it has none.
class TweenMgr {
 public:
  static constexpr float kSlideTime = 0.2f;
  static constexpr float kFlightTime = 1.5f;

  static Tween FadeTo(Component& self, float start, float end, float time);

  // Pops in with a wobble that takes a further 0.3 s.
  static Sequence ScaleMinToMax(Object& tf, float min, float max, float time);
  static Sequence ScaleMaxToMin(Object& tf, float max, float min, float time);

  // Drops in from above to the height of `orign`, and lifts out again.
  static Sequence DialogIn(Object& tf, Vec2 orign);
  static Sequence DialogOut(Object& tf, Vec2 orign, Action endCall = {});

  // With `b_from` the move runs from `pos` to where the object is. They add to `sequence` when one is given.
  static Sequence FadeMove(Object& tf, Vec2 pos, bool b_from, float time, float f_alpha_s, float f_alpha_e,
                           Sequence sequence = {});
  static Sequence FadeInMoveTo(Object& tf, Vec2 pos, float time = kSlideTime, bool b_from = false,
                               Sequence sequence = {});
  static Sequence FadeInMoveBy(Object& tf, Vec2 off, float time = kSlideTime, bool b_from = false,
                               Sequence sequence = {});
  static Sequence FadeOutMoveTo(Object& tf, Vec2 pos, float time = kSlideTime, bool b_from = false,
                                Sequence sequence = {});
  static Sequence FadeOutMoveBy(Object& tf, Vec2 off, float time = kSlideTime, bool b_from = false,
                                Sequence sequence = {});

  // Flies `count` copies under SceneMgr::tfTopRoot from the world point p1 to p3. Each bends towards p2, shifted by an
  // amount between the two numbers of `offh` and of `offv`. The callback runs once for every copy that arrives.
  static void BezierFlyer(const Template& cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 offh, Vec2 offv,
                          float fdelay = kFlightTime, const Action& callback = {});
  static void BezierFlyerH(const Template& cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                           float fdelay = kFlightTime, const Action& callback = {});
  static void BezierFlyerV(const Template& cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                           float fdelay = kFlightTime, const Action& callback = {});
  static void BezierFlyerH(const Sprite& sprite, float scale, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                           float fdelay = kFlightTime, const Action& callback = {});
  static void BezierFlyerV(const Sprite& sprite, float scale, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                           float fdelay = kFlightTime, const Action& callback = {});
  // Scatters `count` + 1 copies up to `dest` around `start`, then gathers them at `end`.
  static void DisperseAndFly(const Sprite& sprite, float scale1, float scale2, int count, Vec2 start, Vec2 end,
                             int dest, float time = 0.8f);

  // From `orign` out to the offset, and from the offset back.
  static void MoveToOff(Object& tf, Vec2 orign, Vec2 off, float time = kSlideTime, Action callback = {});
  static Tween MoveByOff(Object& tf, Vec2 orign, Vec2 off, float time = kSlideTime, Action callback = {});

  static Tween DelayCall(float delay, Action callback);
  // `delay` is how long the count takes; `delayTime` is the wait before it.
  static Tween NumberTo(float delay, int n_start, int n_end, Callback<int> callback = {}, float delayTime = 0);
  static Tween NumberTo(float delay, float f_start, float f_end, Callback<float> callback = {});
};

}  // namespace popcove
