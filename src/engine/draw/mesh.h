#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace popcove {

struct Texture;

struct Vertex {
  Vec2 position;
  Vec2 uv;  // on the texture: see Sprite::Uv
  Color color;
};

// Corners in order around a convex shape. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

// Starts at the lower left corner and goes counter-clockwise.
constexpr Quad MakeQuad(const Rect& area, const Rect& uv, Color color) {
  return {{{area.min, uv.min, color},
           {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
           {area.max, uv.max, color},
           {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}};
}

// The shape of a graphic, in its object's own space. A label has a quad for each glyph.
struct Mesh {
  std::shared_ptr<Texture> texture;
  std::vector<Quad> quads;
  // The quads before this one are shadows and outlines, which an effect should move but not recolour.
  std::size_t firstFace = 0;
};

}  // namespace popcove
