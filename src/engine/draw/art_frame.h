#pragma once

#include "engine/draw/canvas.h"
#include "engine/draw/sprite.h"

namespace popcove {

// From art units around an object to the world. A canvas is laid out in art units already; the board is not.
inline Affine ArtFrame(const Object& object) {
  if (object.GetInParents<Canvas>()) return object.ToWorld();
  return object.ToWorld() * Affine::From({}, 0, Vec2{1, 1} / kUnitsPerWorldUnit);
}

}  // namespace popcove
