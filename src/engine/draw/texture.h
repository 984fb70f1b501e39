#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace popcove {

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
  std::shared_ptr<Texture> greyCopy;
  int loads = 0;  // the PictureLoads that hold it

  // The same picture without its colour.
  const std::shared_ptr<Texture>& Grey() {
    if (!greyCopy)
      greyCopy = std::make_shared<Texture>(
          Texture{.width = width, .height = height, .file = file, .bytes = bytes, .greyed = true});
    return greyCopy;
  }

  // Texture coordinates run from the top, so the lower left corner has the larger v.
  Rect Uv(int left, int top, int pixelsWide, int pixelsHigh) const {
    Vec2 pixel{1.0f / width, 1.0f / height};
    return {Vec2{left, top + pixelsHigh} * pixel, Vec2{left + pixelsWide, top} * pixel};
  }
};

}  // namespace popcove
