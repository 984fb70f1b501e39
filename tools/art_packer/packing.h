// Places pictures on atlas pages. Lengths are in pixels, from the top left.
#pragma once

#include <vector>

namespace popcove::art {

constexpr int kMaxPageSide = 2048;
constexpr int kPadding = 2;
constexpr int kMaxPictureSide = kMaxPageSide - 2 * kPadding;

struct Size {
  int width = 0;
  int height = 0;
};

struct Placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct Layout {
  std::vector<Size> pages;
  std::vector<Placement> placements;  // in the order of the pictures
};

// Small pictures share the first pages, the very first picture on page 0. Each large one has a page to itself, so
// that a background can be loaded and released alone. No side may exceed kMaxPictureSide.
Layout Pack(const std::vector<Size>& pictures);

}  // namespace popcove::art
