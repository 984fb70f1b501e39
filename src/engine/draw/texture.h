#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace popcove {

// Texels beyond the edge of a picture that a filter may read: the padding between the pictures of an atlas.
inline constexpr int kPartMargin = 2;

// Says where a texture's pixels come from; the platform keeps the pixels themselves. One of the three sources is set.
struct Texture {
  int width = 0;
  int height = 0;

  std::string file;                    // a resource
  std::string bytes;                   // the contents of a picture file
  std::vector<std::uint8_t> coverage;  // the alpha of a white picture, in rows from the top

  // The rows of the coverage that have changed since the platform last took them.
  int firstChangedRow = 0;
  int endChangedRow = 0;

  // Off for scenery, which is never shown much smaller than it is drawn, and is the slowest to make one for.
  bool mipmapped = true;
  bool greyed = false;
  // Only the texels from (left, top) on of the file's or the bytes' picture, as many as the width and height say.
  bool part = false;
  int left = 0;
  int top = 0;
  std::vector<std::shared_ptr<Texture>> greyParts;
  int loads = 0;  // the PictureLoads that hold it

  // Without its colour, the part of the picture that `uv` shows and a margin around it for filtering. A greyed icon
  // thus takes a few kilobytes, where a grey copy of its whole atlas page would take megabytes.
  const std::shared_ptr<Texture>& GreyPart(const Rect& uv) {
    // Even, so that the part's texels halve into the same mipmap texels as the page's.
    auto down = [](float texels) { return std::max(0, (static_cast<int>(std::floor(texels)) - kPartMargin) & ~1); };
    auto up = [](float texels, int side) {
      return std::min(side, (static_cast<int>(std::ceil(texels)) + kPartMargin + 1) & ~1);
    };
    int partLeft = down(std::min(uv.min.x, uv.max.x) * width);
    int partTop = down(std::min(uv.min.y, uv.max.y) * height);
    int partWidth = up(std::max(uv.min.x, uv.max.x) * width, width) - partLeft;
    int partHeight = up(std::max(uv.min.y, uv.max.y) * height, height) - partTop;
    for (const std::shared_ptr<Texture>& known : greyParts) {
      if (known->left == partLeft && known->top == partTop && known->width == partWidth && known->height == partHeight)
        return known;
    }
    return greyParts.emplace_back(std::make_shared<Texture>(Texture{.width = partWidth,
                                                                    .height = partHeight,
                                                                    .file = file,
                                                                    .bytes = bytes,
                                                                    .mipmapped = mipmapped,
                                                                    .greyed = true,
                                                                    .part = true,
                                                                    .left = partLeft,
                                                                    .top = partTop}));
  }
  // Where a point of the page that this is a part of lies on this part.
  Vec2 FromPage(Vec2 uv, const Texture& page) const {
    return {(uv.x * static_cast<float>(page.width) - static_cast<float>(left)) / static_cast<float>(width),
            (uv.y * static_cast<float>(page.height) - static_cast<float>(top)) / static_cast<float>(height)};
  }

  // Texture coordinates run from the top, so the lower left corner has the larger v.
  Rect Uv(int left, int top, int pixelsWide, int pixelsHigh) const {
    Vec2 pixel{1.0f / width, 1.0f / height};
    return {Vec2{left, top + pixelsHigh} * pixel, Vec2{left + pixelsWide, top} * pixel};
  }
};

}  // namespace popcove
