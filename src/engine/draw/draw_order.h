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

// While one lives, the scene is taken to stand still: the order is sorted once and the same list is answered after.
// For questions that hit-test the screen many times over, such as which buttons a finger could reach.
class HeldDrawOrder {
 public:
  HeldDrawOrder();
  ~HeldDrawOrder();
  HeldDrawOrder(const HeldDrawOrder&) = delete;
  HeldDrawOrder& operator=(const HeldDrawOrder&) = delete;
};

}  // namespace popcove
