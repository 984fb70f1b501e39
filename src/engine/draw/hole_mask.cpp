/*
 * Builds a sheet with a hole out of plain quads. Shape surrounds the hole's box with four strips,
 * fills in the box around a round hole, and cuts everything to the sheet. Hits ignore the hole:
 * only the window's rectangle lets the pointer through.
 */
#include "engine/draw/hole_mask.h"

#include "engine/draw/polygon.h"

namespace popcove {
namespace {

// A multiple of eight, so that the segments meet the corners of the box around the hole.
constexpr int kSegments = 64;
// The share of a round hole's radius over which the sheet fades in.
constexpr float kSoftEdge = 0.08f;

std::vector<Quad> AroundBox(const Rect& sheet, const Rect& box, Color color) {
  // The union keeps strips from turning inside out when the box sticks out. With a sheet up to x =
  // 10 and a box from 8 to 12, the right strip is 0 wide instead of running from 12 back to 10.
  Rect outer = sheet.Union(box);
  return {MakeQuad({outer.min, {outer.max.x, box.min.y}}, {}, color),
          MakeQuad({{outer.min.x, box.max.y}, outer.max}, {}, color),
          MakeQuad({{outer.min.x, box.min.y}, {box.min.x, box.max.y}}, {}, color),
          MakeQuad({{box.max.x, box.min.y}, {outer.max.x, box.max.y}}, {}, color)};
}

void FillBoxAroundCircle(std::vector<Quad>& quads, const Rect& box, Color color) {
  struct Spoke {
    Vertex clear, rim, edge;
  };
  auto spoke = [&](int index) {
    // The modulo makes spoke 64 exactly spoke 0, so that the ring closes without a gap.
    Vec2 ray = Vec2{1, 0}.Rotated(360.0f * (index % kSegments) / kSegments);
    // A reach of 1 is the rim, as the box's size is the diameter. The edge point lies on the box:
    // at 45 degrees, 1 / 0.707 = 1.414 reaches its corner.
    auto at = [&](float reach) { return box.Center() + ray * box.Size() * (reach / 2); };
    return Spoke{{at(1 - kSoftEdge), {}, color.WithAlpha(0)},
                 {at(1), {}, color},
                 {at(1 / std::max(std::abs(ray.x), std::abs(ray.y))), {}, color}};
  };
  for (int i = 0; i < kSegments; ++i) {
    Spoke from = spoke(i);
    Spoke to = spoke(i + 1);
    quads.push_back({from.clear, from.rim, to.rim, to.clear});
    quads.push_back({from.rim, from.edge, to.edge, to.rim});
  }
}

}  // namespace

Rect HoleMask::RectOf(const Object& target) const {
  return (Self().ToWorld().Inverse() * target.ToWorld()).Bounds(target.LocalRect());
}

bool HoleMask::Covers(Vec2 worldPoint) const {
  return Image::Covers(worldPoint) && !(window_ && window_->WorldRect().Contains(worldPoint));
}

const Mesh& HoleMask::Shape(Mesh& scratch, float pixelsPerUnit) {
  if (!hole_) return Image::Shape(scratch, pixelsPerUnit);

  Rect sheet = Self().LocalRect();
  std::vector<Quad> quads = AroundBox(sheet, hole_->area, Tint().WithAlpha(1));
  if (hole_->round) FillBoxAroundCircle(quads, hole_->area, Tint().WithAlpha(1));

  scratch.texture = Sprite::White().Page();
  for (Quad& quad : quads) {
    for (Vertex& vertex : quad) vertex.uv = Sprite::White().Uv({0.5f, 0.5f});
    Polygon polygon(quad);
    polygon.CutTo(sheet);
    polygon.ForEachQuad([&scratch](const Quad& piece) { scratch.quads.push_back(piece); });
  }
  return scratch;
}

}  // namespace popcove
