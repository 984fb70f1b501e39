#pragma once

#include <memory>
#include <unordered_map>

#include "engine/ports/fonts.h"

namespace popcove {

struct Texture;

// The glyphs rasterised so far, all on one texture. The first is small, and what it holds moves into the full-size one
// that follows it; when a full-size one is full, a fresh one takes its place.
class GlyphAtlas {
 public:
  struct Glyph {
    Rect area;  // from the pen, in fractions of the font size
    Rect uv;
  };

  GlyphAtlas();
  static GlyphAtlas& Get();

  // The size to rasterise for text shown so many pixels high. Sizes come in steps, so that text that grows or shrinks
  // reuses its glyphs.
  static int RasterSize(float shownSize);

  // `outline` is a fraction of the font size. May replace the page, which leaves earlier answers on the old one.
  Glyph Find(FontFace face, char32_t character, int rasterSize, float outline);
  const std::shared_ptr<Texture>& Page() const { return page_; }

 private:
  void StartPage();
  void MoveIn(const Texture& first);
  Rect Store(const GlyphBitmap& bitmap);

  std::shared_ptr<Texture> page_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  int shelfTop_ = 0;
  int shelfHeight_ = 0;
  int shelfUsed_ = 0;
};

}  // namespace popcove
