/*
 * Places a sprite by its object's transform; a flip negates the picture's own axis, so it mirrors
 * about the pivot without moving the origin.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/draw/painter.h"

namespace popcove {

Affine SpriteRenderer::Placement() const {
  const Affine& toWorld = Self().ToWorld();
  return {toWorld.xAxis * flip_.x, toWorld.yAxis * flip_.y, toWorld.origin};
}

Rect SpriteRenderer::Bounds() const { return Placement().Bounds(picture_.WorldRect()); }

void SpriteRenderer::Draw(Painter& painter) {
  if (picture_) painter.DrawSprite(picture_, Placement(), tint_, blend_);
}

}  // namespace popcove
