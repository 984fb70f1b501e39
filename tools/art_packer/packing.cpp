/*
 * Packs pictures in two passes: small ones share pages through a skyline, then each large one gets
 * a page of its own after them. Every picture is measured with its padding, while the placement
 * handed back points inside the padding. Pictures that find no room on a page are carried to the
 * next, whose width is worked out afresh from what is left. Pages end up only as big as the
 * pictures on them need.
 */
#include "art_packer/packing.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace popcove::art {
namespace {

constexpr int kLargeSide = 700;
// Bars and ribbons are long but cheap, and a page of their own would cost a draw call each.
constexpr int kStripThickness = 256;
constexpr double kExpectedFill = 0.8;

// Both sides must exceed their limits: 800x300 is large, but an 800x200 strip and a 700x700 square
// are small.
bool IsLarge(Size size) {
  return std::max(size.width, size.height) > kLargeSide && std::min(size.width, size.height) > kStripThickness;
}

Size Padded(Size size) { return {size.width + 2 * kPadding, size.height + 2 * kPadding}; }

// A page that fills from the top down, remembering how far each column of pixels is taken.
class Skyline {
 public:
  explicit Skyline(int width) : depths_(width) {}

  // Finds the highest free spot, and the leftmost among equals, or none if the picture would pass
  // the bottom of the page.
  std::optional<Placement> Take(Size size) {
    // Starts at the page's bottom, so that if no column fits, the height test below fails by
    // itself.
    Placement best{.y = kMaxPageSide};
    for (int x = 0; x + size.width <= std::ssize(depths_); ++x) {
      // With equal depths, the span that starts one column to the left lies no deeper, so this
      // start cannot beat it.
      if (x > 0 && depths_[x] == depths_[x - 1]) continue;
      const int y = *std::max_element(depths_.begin() + x, depths_.begin() + x + size.width);
      if (y < best.y) best = {.x = x, .y = y};
    }
    if (best.y + size.height > kMaxPageSide) return std::nullopt;
    // The whole span sinks to the picture's bottom edge. Any gap left above the picture is given
    // up, as a column knows only its depth.
    std::fill_n(depths_.begin() + best.x, size.width, best.y + size.height);
    return best;
  }

 private:
  std::vector<int> depths_;
};

// The width that makes a page of these pictures roughly square.
int PageWidth(const std::vector<Size>& pictures, const std::vector<size_t>& chosen) {
  double area = 0;
  int widest = 0;
  for (size_t index : chosen) {
    const Size size = Padded(pictures[index]);
    area += size.width * size.height;
    widest = std::max(widest, size.width);
  }
  // A hundred pictures of 64x64 with padding cover 409600 pixels; divided by 0.8 and rooted, that
  // gives a width of 715. The widest picture must itself fit on a page, or the bounds of the clamp
  // would cross.
  return std::clamp(static_cast<int>(std::sqrt(area / kExpectedFill)), widest, kMaxPageSide);
}

}  // namespace

Layout Pack(const std::vector<Size>& pictures) {
  std::vector<size_t> small, large;
  for (size_t i = 0; i < pictures.size(); ++i) (IsLarge(pictures[i]) ? large : small).push_back(i);
  if (!small.empty()) {
    // Tallest first wastes less under the skyline. The front picture is left out of the sort so
    // that it is placed first, in the corner of page 0; equal heights keep their order, which
    // keeps the layout repeatable.
    std::stable_sort(small.begin() + 1, small.end(),
                     [&](size_t a, size_t b) { return pictures[a].height > pictures[b].height; });
  }

  Layout layout{.placements = std::vector<Placement>(pictures.size())};
  const auto placeOnLastPage = [&](size_t index, Placement corner) {
    const Size size = Padded(pictures[index]);
    Size& page = layout.pages.back();
    page = {std::max(page.width, corner.x + size.width), std::max(page.height, corner.y + size.height)};
    layout.placements[index] = {static_cast<int>(layout.pages.size()) - 1, corner.x + kPadding, corner.y + kPadding};
  };

  // Each round places at least its first picture, because the page starts empty and is as wide as
  // the widest one left. This is what ends the loop, and it relies on no side exceeding
  // kMaxPictureSide.
  while (!small.empty()) {
    layout.pages.emplace_back();
    Skyline skyline(PageWidth(pictures, small));
    std::vector<size_t> leftOver;
    for (size_t index : small) {
      if (const auto corner = skyline.Take(Padded(pictures[index]))) {
        placeOnLastPage(index, *corner);
      } else {
        leftOver.push_back(index);
      }
    }
    small = std::move(leftOver);
  }
  for (size_t index : large) {
    layout.pages.emplace_back();
    placeOnLastPage(index, {});
  }
  return layout;
}

}  // namespace popcove::art
