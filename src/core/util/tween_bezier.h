// Flights along a quadratic curve from `p1` past the control point `p2` to `p3`.
#pragma once

#include <array>

#include "engine/tween/tween.h"

namespace popcove::TweenBezierExtend {

inline Tween DOBezier(Object& target, float seconds, Vec2 p1, Vec2 p2, Vec2 p3) {
  return Tweens::Bezier(target, p1, p2, p3, seconds);
}
inline Tween DOBezier(Object& target, float seconds, const std::array<Vec2, 3>& points) {
  return DOBezier(target, seconds, points[0], points[1], points[2]);
}

inline Tween DOLocalBezier(Object& target, float seconds, Vec2 p1, Vec2 p2, Vec2 p3) {
  return Tweens::LocalBezier(target, p1, p2, p3, seconds);
}
inline Tween DOLocalBezier(Object& target, float seconds, const std::array<Vec2, 3>& points) {
  return DOLocalBezier(target, seconds, points[0], points[1], points[2]);
}

}  // namespace popcove::TweenBezierExtend
