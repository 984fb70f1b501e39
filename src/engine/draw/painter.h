#pragma once

#include <optional>
#include <span>

#include "engine/draw/drawable.h"
#include "engine/draw/mesh.h"
#include "engine/draw/sprite.h"

namespace popcove {

class DrawList;

// What a drawable draws with. It applies the camera, group alpha and clipping, and drops what is out of sight.
class Painter {
 public:
  // `view` is the piece of the world that fills `pixels`.
  Painter(DrawList& list, const Rect& view, Vec2 pixels);

  // A whole sprite at its size in world units, its pivot at the placement's origin.
  void DrawSprite(const Sprite& sprite, const Affine& toWorld, Color color, Blend blend = Blend::Alpha);
  // Free shapes cut from one texture, such as `sprite.Page()`. Their colours are multiplied by the tint.
  void DrawQuads(const std::shared_ptr<Texture>& texture, std::span<const Quad> quads, const Affine& toWorld = {},
                 Color tint = kWhite, Blend blend = Blend::Alpha);

  float PixelsPerWorldUnit() const { return toPixels_.xAxis.x; }

  // Sets what the next drawable inherits from the objects above it.
  void Inherit(float alpha, const std::optional<Rect>& worldClip);

 private:
  void AddClipped(const Quad& quad);

  DrawList& list_;
  Affine toPixels_;
  Rect screen_;
  Rect visible_;
  bool clipping_ = false;
  float alpha_ = 1;
};

}  // namespace popcove
