/*
 * Clips a textured shape against one line after another, each cut working on the corners that the
 * cut before it left.
 */
#include "engine/draw/polygon.h"

namespace popcove {

void Polygon::Cut(Vec2 point, Vec2 inward) {
  const auto before = corners_;
  const int beforeCount = count_;
  count_ = 0;
  for (int i = 0; i < beforeCount && count_ + 2 <= kMaxCorners; ++i) {
    const Vertex& from = before[i];
    const Vertex& to = before[(i + 1) % beforeCount];
    float fromSide = Dot(from.position - point, inward);
    float toSide = Dot(to.position - point, inward);
    if (fromSide >= 0) corners_[count_++] = from;
    // Only strictly opposite signs make a new corner, as one on the line was already kept above.
    // Sides of 3 and -1 give t = 0.75.
    if (fromSide * toSide < 0) {
      float t = fromSide / (fromSide - toSide);
      corners_[count_++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                            Lerp(from.color, to.color, t)};
    }
  }
}

void Polygon::CutTo(const Rect& area) {
  Cut(area.min, {1, 0});
  Cut(area.min, {0, 1});
  Cut(area.max, {-1, 0});
  Cut(area.max, {0, -1});
}

}  // namespace popcove
