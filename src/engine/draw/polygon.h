#pragma once

#include "engine/draw/mesh.h"

namespace popcove {

// A quad being cut down by straight lines, with its texture and colours following the cuts.
class Polygon {
 public:
  explicit Polygon(const Quad& quad) { std::copy(quad.begin(), quad.end(), corners_.begin()); }

  // Keeps the side of the line through `point` that `inward` points to.
  void Cut(Vec2 point, Vec2 inward);
  void CutTo(const Rect& area);

  // Hands over what is left as a fan of quads.
  void ForEachQuad(auto take) const {
    for (int i = 1; i + 1 < count_; i += 2) {
      take(Quad{corners_[0], corners_[i], corners_[i + 1], corners_[std::min(i + 2, count_ - 1)]});
    }
  }

 private:
  // A cut adds at most one corner to a convex shape; the rest is room for a twisted one.
  static constexpr int kMaxCorners = 12;

  std::array<Vertex, kMaxCorners> corners_;
  int count_ = 4;
};

}  // namespace popcove
