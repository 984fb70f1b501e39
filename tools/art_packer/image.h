// A picture in memory, with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>
#include <vector>

#include "art_packer/files.h"

namespace popcove::art {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

class Image {
 public:
  Image(int width, int height, Pixel fill = {});
  static Image Load(const Path& file);
  void Save(const Path& file) const;

  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }

  // Gives the transparent pixels round a shape its colour; filtering would otherwise darken the edge.
  void Bleed();
  // Copies `picture` to (left, top) and repeats its outermost pixels `extrusion` times round it.
  void Paste(const Image& picture, int left, int top, int extrusion);

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace popcove::art
