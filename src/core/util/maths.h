// Picks, interpolation and vector sums shared by the features.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace popcove {

namespace MMath {

// These draw from a stream of their own. The maximum is excluded.
int Random(int min, int max);
int Random(int max);
double Random();
// Index 0 has one chance more than its weight.
int RandomWeight(const std::vector<int>& weights);

// The first entry that is at least `value`, else the last; -1 for an empty list.
int ConditionIndex(const std::vector<int>& conditions, int value);
// A point on the closed line through the vertices. One lap is a phase of 1.
Vec2 Lerp(const std::vector<Vec2>& vertices, float phase);

constexpr float Remap01(float value, float min, float max) { return (value - min) / (max - min); }
constexpr float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
  return Remap01(value, fromMin, fromMax) * (toMax - toMin) + toMin;
}

}  // namespace MMath

namespace VectorMgr {

// Clockwise, unlike the engine's angles.
Vec2 PointRotate(Vec2 center, Vec2 point, float degrees);

}  // namespace VectorMgr

}  // namespace popcove
