// Plane geometry. The world is y-up and angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>

namespace popcove {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped: overshooting eases rely on that.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes any mix of numbers, so that layouts can say {0, height / 2} without casts.
  template <class X, class Y>
  requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
  constexpr Vec2(X xValue, Y yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }

  constexpr float SquaredLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SquaredLength()); }
  // Zero for a vector too short to have a direction.
  Vec2 Normalized() const {
    float length = Length();
    return length > 1e-5f ? *this / length : Vec2{};
  }
  float Angle() const { return std::atan2(y, x) * kRadToDeg; }
  Vec2 Rotated(float degrees) const {
    float c = std::cos(degrees * kDegToRad);
    float s = std::sin(degrees * kDegToRad);
    return {x * c - y * s, x * s + y * c};
  }
};

constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  float distance = Distance(from, to);
  return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // (0, 0) is the lower left corner, (1, 1) the upper right.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Overlaps(const Rect& r) const {
    return min.x <= r.max.x && max.x >= r.min.x && min.y <= r.max.y && max.y >= r.min.y;
  }
  constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  // Empty when the two do not meet.
  constexpr Rect Intersection(const Rect& r) const {
    return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)}, {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
  }
  constexpr Rect Union(const Rect& r) const {
    return {{std::min(min.x, r.min.x), std::min(min.y, r.min.y)}, {std::max(max.x, r.max.x), std::max(max.y, r.max.y)}};
  }
};

// Scale, rotation and translation as the images of the two axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{1, 0}.Rotated(degrees);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
  }

  constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
  // A flattened transform has no inverse; every point then maps to zero.
  constexpr Affine Inverse() const {
    float determinant = Cross(xAxis, yAxis);
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }
  // The upright box around a transformed rectangle.
  Rect Bounds(const Rect& rect) const {
    Vec2 size = rect.Size();
    return Rect::Around(Point(rect.Center()), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                               std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
  }
};

}  // namespace popcove
