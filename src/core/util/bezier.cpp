/*
 * Turns curves into point lists by evaluating GetPoint at even steps of t.
 */
#include "core/util/bezier.h"

namespace popcove::MBezier {
namespace {

std::vector<Vec2> Sample(int segments, auto... points) {
  segments = std::max(segments, 1);
  std::vector<Vec2> line;
  // Both ends are included, so 4 segments give 5 points, at t = 0, 0.25, 0.5, 0.75 and 1.
  for (int i = 0; i <= segments; ++i)
    line.push_back(GetPoint(static_cast<float>(i) / static_cast<float>(segments), points...));
  return line;
}

}  // namespace

std::vector<Vec2> Creator(Vec2 p0, Vec2 p1, Vec2 p2, int segments) { return Sample(segments, p0, p1, p2); }
std::vector<Vec2> Creator(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int segments) { return Sample(segments, p0, p1, p2, p3); }

// Only the control point is relative, the end is not: a start of (1, 1) and an offset of (2, 0)
// put it at (3, 1).
std::vector<Vec2> CreatorBy(Vec2 p0, Vec2 p1, Vec2 p2, int segments) { return Creator(p0, p0 + p1, p2, segments); }
std::vector<Vec2> CreatorBy(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int segments) {
  return Creator(p0, p0 + p1, p0 + p2, p3, segments);
}

}  // namespace popcove::MBezier
