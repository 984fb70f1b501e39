/*
 * Hit-tests a graphic's rectangle and draws its shape. Draw gets a mesh from Shape, lets running
 * effects alter it, and hands the painter only the tint's alpha, as the colour is already in the
 * vertices.
 */
#include "engine/draw/graphic.h"

#include "engine/base/immortal.h"
#include "engine/draw/painter.h"

namespace popcove {

bool Graphic::Covers(Vec2 worldPoint) const {
  const Affine& toWorld = Self().ToWorld();
  Rect rect = Self().LocalRect();
  rect = Rect::Around(rect.Center(), rect.Size() + Vec2{2, 2} * hitMargin_);
  // A flattened transform has no inverse for WorldToLocal to use.
  bool flattened = Cross(toWorld.xAxis, toWorld.yAxis) == 0;
  return !flattened && !rect.IsEmpty() && rect.Contains(Self().WorldToLocal(worldPoint));
}

void Graphic::Draw(Painter& painter) {
  if (tint_.a <= 0) return;
  const Affine& toWorld = Self().ToWorld();
  float scale = std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length());

  Mesh& scratch = Immortal<Mesh>();
  scratch.quads.clear();
  scratch.firstFace = 0;
  const Mesh* mesh = &Shape(scratch, scale * painter.PixelsPerWorldUnit());

  for (const auto& component : Self().Components()) {
    if (!component->IsVisual() || !component->IsRunning() || mesh->quads.empty()) continue;
    if (static_cast<Visual&>(*component).GetRole() != Role::MeshEffect) continue;
    // A mesh that the graphic keeps is copied before the first effect, or effects would pile up in
    // it with each draw.
    if (mesh != &scratch) mesh = &(scratch = *mesh);
    static_cast<MeshEffect&>(*component).Modify(scratch);
  }
  painter.DrawQuads(mesh->texture, mesh->quads, toWorld, kWhite.WithAlpha(tint_.a), Blending());
  scratch.texture.reset();
}

}  // namespace popcove
