/*
 * Tests turned boxes and circles for overlap, and finds where a moving shape first meets a still
 * one. Sweep settles a mover that already overlaps its target, then hands each pairing to a
 * helper: boxes are compared along their separating axes, while a moving circle shrinks to its
 * centre and the target grows by its radius. Projections use a shape's axis as it is, so it must
 * have unit length.
 */
#include "engine/physics/shape.h"

#include <array>
#include <limits>

namespace popcove {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

Vec2 Across(Vec2 axis) { return {-axis.y, axis.x}; }

// How far a box reaches from its centre in a direction.
float Reach(const Shape& box, Vec2 direction) {
  // A circle has no half size and reaches 0 here, so callers add its radius themselves. With half
  // (2, 1), axis (1, 0) and direction (0.6, 0.8) the reach is 2 * 0.6 + 1 * 0.8 = 2.
  return box.half.x * std::abs(Dot(box.axis, direction)) + box.half.y * std::abs(Cross(box.axis, direction));
}

// Two boxes are apart exactly when they are apart along one of these.
std::array<Vec2, 4> SeparatingAxes(const Shape& a, const Shape& b) {
  return {b.axis, Across(b.axis), a.axis, Across(a.axis)};
}

// From the nearest point of a box, or from a circle's centre.
Vec2 OffsetFrom(const Shape& shape, Vec2 point) {
  Vec2 offset = point - shape.center;
  // Zero within the box, otherwise the signed excess: with a half of 2, distances of 1.5, 3 and -3
  // give 0, 1 and -1.
  auto beyond = [](float distance, float half) { return distance - std::clamp(distance, -half, half); };
  return shape.axis * beyond(Dot(shape.axis, offset), shape.half.x) +
         Across(shape.axis) * beyond(Cross(shape.axis, offset), shape.half.y);
}

// The direction in which `mover` gets out of `target` soonest.
Vec2 WayOut(const Shape& mover, const Shape& target) {
  if (mover.IsCircle()) {
    Vec2 away = OffsetFrom(target, mover.center).Normalized();
    // A centre inside the box leaves no offset to follow, so the shallowest axis decides instead.
    if (away != Vec2{}) return away;
  }
  Vec2 way;
  float shallowest = kInfinity;
  for (Vec2 axis : SeparatingAxes(mover, target)) {
    float offset = Dot(mover.center - target.center, axis);
    float depth = Reach(mover, axis) + Reach(target, axis) - std::abs(offset);
    if (depth >= shallowest) continue;
    shallowest = depth;
    way = offset < 0 ? -axis : axis;
  }
  return way;
}

// The boxes touch from the moment the last of the axes closes, unless another has opened again by then.
std::optional<Impact> SweepBoxes(const Shape& mover, Vec2 motion, const Shape& target) {
  Impact closing{-kInfinity, {}};
  float opening = kInfinity;
  for (Vec2 axis : SeparatingAxes(mover, target)) {
    float reach = Reach(mover, axis) + Reach(target, axis);
    float offset = Dot(target.center - mover.center, axis);
    float speed = Dot(motion, axis);
    // Without speed along this axis its gap never changes: it either rules out a hit or sets no
    // limit.
    if (speed == 0) {
      if (std::abs(offset) > reach) return std::nullopt;
      continue;
    }
    // With the target 10 ahead, a reach of 2 and a speed of 16, the axis closes at 8 / 16 = 0.5
    // and opens at 12 / 16 = 0.75.
    float closes = (offset - std::copysign(reach, speed)) / speed;
    if (closes > closing.fraction) closing = {closes, speed > 0 ? -axis : axis};
    opening = std::min(opening, (offset + std::copysign(reach, speed)) / speed);
  }
  if (closing.fraction > std::min(opening, 1.0f) || opening < 0) return std::nullopt;
  return closing.fraction < 0 ? Impact{0, WayOut(mover, target)} : closing;
}

std::optional<Impact> SweepPointAtCircle(Vec2 from, Vec2 motion, Vec2 center, float radius) {
  float length = motion.Length();
  if (length == 0) return std::nullopt;
  Vec2 direction = motion / length;
  float along = Dot(center - from, direction);
  float aside = Cross(direction, center - from);
  if (along < 0 || std::abs(aside) > radius) return std::nullopt;
  // For a centre 8 along and 3 aside with radius 5, half the chord is 4, so contact comes at 8 - 4
  // = 4.
  float distance = std::max(along - std::sqrt(radius * radius - aside * aside), 0.0f);
  if (distance > length) return std::nullopt;
  return Impact{distance / length, (from + direction * distance - center).Normalized()};
}

// The circle's centre meets the box grown by the radius: two longer boxes, and a circle on each corner.
std::optional<Impact> SweepCircleAtBox(const Shape& circle, Vec2 motion, const Shape& box) {
  // Sharing the box's axis keeps the separating axes down to the box's own two directions.
  const Shape point{.center = circle.center, .axis = box.axis};
  if (circle.radius == 0) return SweepBoxes(point, motion, box);

  std::optional<Impact> first;
  auto consider = [&first](std::optional<Impact> impact) {
    if (impact && (!first || impact->fraction < first->fraction)) first = impact;
  };
  // Growing both halves at once would square off the corners and report hits where the circle
  // still passes clear of them.
  for (Vec2 growth : {Vec2{circle.radius, 0}, Vec2{0, circle.radius}}) {
    consider(SweepBoxes(point, motion, {box.center, box.axis, box.half + growth}));
  }
  for (Vec2 side : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
    Vec2 corner = box.center + box.axis * (side.x * box.half.x) + Across(box.axis) * (side.y * box.half.y);
    consider(SweepPointAtCircle(circle.center, motion, corner, circle.radius));
  }
  return first;
}

}  // namespace

Rect Shape::Bounds() const {
  Vec2 reach{Reach(*this, {1, 0}) + radius, Reach(*this, {0, 1}) + radius};
  return {center - reach, center + reach};
}

bool Overlaps(const Shape& a, const Shape& b, float gap) {
  if (a.IsCircle() || b.IsCircle()) {
    float reach = a.radius + b.radius + gap;
    Vec2 offset = a.IsCircle() ? OffsetFrom(b, a.center) : OffsetFrom(a, b.center);
    return offset.SquaredLength() <= reach * reach;
  }
  return std::ranges::all_of(SeparatingAxes(a, b), [&](Vec2 axis) {
    return std::abs(Dot(a.center - b.center, axis)) <= Reach(a, axis) + Reach(b, axis) + gap;
  });
}

std::optional<Impact> Sweep(const Shape& mover, Vec2 motion, const Shape& target) {
  if (!mover.IsCircle() && target.IsCircle()) {
    std::optional<Impact> reversed = Sweep(target, -motion, mover);
    // Seen from the circle the normal points out of the mover, so it is turned to point out of the
    // target; the fraction is the same either way.
    if (reversed) reversed->normal = -reversed->normal;
    return reversed;
  }
  if (Overlaps(mover, target)) return Impact{0, WayOut(mover, target)};
  if (target.IsCircle()) return SweepPointAtCircle(mover.center, motion, target.center, mover.radius + target.radius);
  return mover.IsCircle() ? SweepCircleAtBox(mover, motion, target) : SweepBoxes(mover, motion, target);
}

}  // namespace popcove
