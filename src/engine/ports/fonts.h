#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace popcove {

enum class FontFace : std::uint8_t { Display, Body, Chinese };

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  Vec2 topLeft;                        // in pixels from the pen on the baseline, y up
  std::vector<std::uint8_t> coverage;  // rows from the top
};

// Measures and rasterises single glyphs. Measures are fractions of the font size.
class Fonts {
 public:
  virtual ~Fonts() = default;

  // None when the face lacks the character.
  virtual std::optional<float> Advance(FontFace face, char32_t character) = 0;
  virtual float Kerning(FontFace face, char32_t left, char32_t right) = 0;
  // The glyph at a font size in pixels, grown all round by `outline` pixels.
  virtual GlyphBitmap Rasterise(FontFace face, char32_t character, int size, float outline) = 0;
};

}  // namespace popcove
