// Quadratic and cubic curves.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace popcove::MBezier {

constexpr Vec2 GetPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
  float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

constexpr Vec2 GetPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  return (1 - t) * GetPoint(t, p0, p1, p2) + t * GetPoint(t, p1, p2, p3);
}

// The curve as a line of that many segments, and of at least one.
std::vector<Vec2> Creator(Vec2 p0, Vec2 p1, Vec2 p2, int segments);
std::vector<Vec2> Creator(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int segments);

// The same with the control points measured from the start.
std::vector<Vec2> CreatorBy(Vec2 p0, Vec2 p1, Vec2 p2, int segments);
std::vector<Vec2> CreatorBy(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int segments);

}  // namespace popcove::MBezier
