// Builders of vectors. The vector they are given is never changed.
#pragma once

#include "engine/base/math.h"

namespace popcove {

// A point of the plane with its depth.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr bool operator==(const Vector3&) const = default;
};

namespace VectorExtend {

constexpr Vec2 V2(float x, float y) { return {x, y}; }
constexpr Vec2 SetXY(Vec2, float x, float y) { return {x, y}; }
constexpr Vec2 SetX(Vec2 v, float x) { return {x, v.y}; }
constexpr Vec2 SetY(Vec2 v, float y) { return {v.x, y}; }

constexpr Vector3 V3(float x, float y, float z) { return {x, y, z}; }
constexpr Vector3 SetXYZ(Vector3, float x, float y, float z) { return {x, y, z}; }
constexpr Vector3 SetXY(Vector3 v, float x, float y) { return {x, y, v.z}; }
constexpr Vector3 SetX(Vector3 v, float x) { return {x, v.y, v.z}; }
constexpr Vector3 SetY(Vector3 v, float y) { return {v.x, y, v.z}; }
constexpr Vector3 SetZ(Vector3 v, float z) { return {v.x, v.y, z}; }

}  // namespace VectorExtend

namespace V3 {

constexpr Vector3 Vec3(float x, float y, float z) { return {x, y, z}; }
constexpr Vector3 Vec3(float all) { return {all, all, all}; }
constexpr Vector3 Vec2(float x, float y) { return {x, y, 0}; }
constexpr Vector3 Vec2(float both) { return {both, both, 0}; }

}  // namespace V3

}  // namespace popcove
