// The geometry behind colliders, in world units.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace popcove {

// A turned box or a circle. A point is a circle without a radius.
struct Shape {
  static Shape Circle(Vec2 center, float radius) { return {.center = center, .radius = radius}; }
  static Shape Box(Vec2 center, Vec2 size, Vec2 axis = {1, 0}) {
    return {.center = center, .axis = axis, .half = size / 2};
  }

  bool IsCircle() const { return half == Vec2{}; }
  Rect Bounds() const;

  Vec2 center;
  Vec2 axis{1, 0};  // the direction of a box's width
  Vec2 half;
  float radius = 0;
};

// Shapes that are no more than `gap` apart count as overlapping.
bool Overlaps(const Shape& a, const Shape& b, float gap = 0);

struct Impact {
  float fraction;  // of the motion
  Vec2 normal;     // out of the shape that was hit
};

// Where `mover` first touches `target` on its way. If they overlap from the start, the fraction is 0 and the normal is
// the shortest way out.
std::optional<Impact> Sweep(const Shape& mover, Vec2 motion, const Shape& target);

}  // namespace popcove
