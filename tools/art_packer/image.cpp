/*
 * Holds a picture as RGBA pixels, loads and saves it as PNG, and prepares it for a shared page.
 * Bleed gives colour to the clear pixels around a shape and Paste repeats the outer pixels around
 * the picture, both so that smooth scaling does not blend in foreign colour at the edges.
 */
#include "art_packer/image.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>

namespace popcove::art {
namespace {

constexpr int kBleedDistance = 3;

void Check(int succeeded, const png_image& png, const Path& file) {
  if (!succeeded) throw std::runtime_error(fmt::format("{}: {}", file.string(), png.message));
}

}  // namespace

// Widened before multiplying, so a large picture does not overflow int.
Image::Image(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Image Image::Load(const Path& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  Check(png_image_begin_read_from_file(&png, file.c_str()), png, file);
  // Set between the two reading steps: the first reports the size, the second converts to this
  // format.
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  Check(png_image_finish_read(&png, nullptr, image.pixels_.data(), 0, nullptr), png, file);
  return image;
}

void Image::Save(const Path& file) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width_),
                .height = static_cast<png_uint_32>(height_),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  Check(png_image_write_to_file(&png, file.c_str(), 0, pixels_.data(), 0, nullptr), png, file);
}

void Image::Bleed() {
  std::vector<uint8_t> coloured(pixels_.size());
  std::ranges::transform(pixels_, coloured.begin(), [](Pixel pixel) { return pixel.a > 0; });
  for (int ring = 0; ring < kBleedDistance; ++ring) {
    // A frozen copy limits the spread to one pixel a round. Without it, colour found early in a
    // row would run on along it.
    const std::vector<uint8_t> before = coloured;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (before[y * width_ + x]) continue;
        int r = 0, g = 0, b = 0, count = 0;
        for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height_ - 1); ++nearY) {
          for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width_ - 1); ++nearX) {
            if (!before[nearY * width_ + nearX]) continue;
            const Pixel near = At(nearX, nearY);
            r += near.r;
            g += near.g;
            b += near.b;
            ++count;
          }
        }
        if (count == 0) continue;
        // The plain average of the coloured neighbours, so reds of 200 and 100 give 150. Alpha
        // stays 0 and the shape looks the same.
        At(x, y) = {uint8_t(r / count), uint8_t(g / count), uint8_t(b / count), 0};
        coloured[y * width_ + x] = true;
      }
    }
  }
}

void Image::Paste(const Image& picture, int left, int top, int extrusion) {
  for (int y = -extrusion; y < picture.height_ + extrusion; ++y) {
    for (int x = -extrusion; x < picture.width_ + extrusion; ++x) {
      // With a width of 10 and an extrusion of 2, x runs from -2 to 11 and is held to 0..9. The
      // target needs that much room on each side.
      At(left + x, top + y) = picture.At(std::clamp(x, 0, picture.width_ - 1), std::clamp(y, 0, picture.height_ - 1));
    }
  }
}

}  // namespace popcove::art
