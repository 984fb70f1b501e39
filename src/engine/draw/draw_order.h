#pragma once

#include <optional>
#include <vector>

#include "engine/draw/drawable.h"

namespace popcove {

// A running drawable, with what it inherits from the objects above it.
struct DrawItem {
  Drawable* drawable = nullptr;
  float alpha = 1;
  std::optional<Rect> clip;  // in the world
  bool takesPointer = true;
};

// Everything in the scene that draws, back to front. Good until the next call.
const std::vector<DrawItem>& ItemsInDrawOrder();

}  // namespace popcove
