/*
 * Turns quads in object space into tinted, clipped quads in pixels for the draw list. The alpha
 * and clip set by Inherit stay in force for later draws until it is called again.
 */
#include "engine/draw/painter.h"

#include "engine/draw/draw_list.h"
#include "engine/draw/polygon.h"

namespace popcove {

Painter::Painter(DrawList& list, const Rect& view, Vec2 pixels) : list_(list), screen_{{}, pixels}, visible_(screen_) {
  // Pixels count down from the top left, while the world's y goes up. A view of 16 by 9 around the
  // origin on 1600 by 900 pixels gives a scale of 100, -100 and puts the origin at 800, 450.
  Vec2 scale{pixels.x / view.Size().x, -pixels.y / view.Size().y};
  toPixels_ = Affine::From(-Vec2{view.min.x, view.max.y} * scale, 0, scale);
}

void Painter::Inherit(float alpha, const std::optional<Rect>& worldClip) {
  alpha_ = alpha;
  clipping_ = worldClip.has_value();
  visible_ = clipping_ ? screen_.Intersection(toPixels_.Bounds(*worldClip)) : screen_;
  if (clipping_ && (worldClip->IsEmpty() || visible_.IsEmpty())) alpha_ = 0;
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& toWorld, Color color, Blend blend) {
  Quad quad = MakeQuad(sprite.WorldRect(), {sprite.Uv({0, 0}), sprite.Uv({1, 1})}, kWhite);
  DrawQuads(sprite.Page(), {&quad, 1}, toWorld, color, blend);
}

void Painter::DrawQuads(const std::shared_ptr<Texture>& texture, std::span<const Quad> quads, const Affine& toWorld,
                        Color tint, Blend blend) {
  tint.a *= alpha_;
  if (!texture || tint.a <= 0) return;
  Affine transform = toPixels_ * toWorld;
  // Taken by value, because the quads may belong to a mesh that a label keeps.
  for (Quad quad : quads) {
    for (Vertex& vertex : quad) {
      vertex.position = transform.Point(vertex.position);
      vertex.color = vertex.color * tint;
    }
    AddClipped(quad);
  }
  list_.Commit(texture, blend);
}

// Clipping the shapes themselves, and not with the driver's scissors, lets clipped things share batches.
void Painter::AddClipped(const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) bounds = bounds.Union({vertex.position, vertex.position});
  if (!visible_.Overlaps(bounds)) return;
  // Only a clip needs cutting; a quad that merely crosses the screen's edge is added whole.
  if (!clipping_ || (visible_.Contains(bounds.min) && visible_.Contains(bounds.max))) return list_.Add(quad);

  Polygon polygon(quad);
  polygon.CutTo(visible_);
  polygon.ForEachQuad([this](const Quad& piece) { list_.Add(piece); });
}

}  // namespace popcove
