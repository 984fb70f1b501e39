#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/draw/text_style.h"
#include "engine/ports/fonts.h"

namespace popcove {

// Where the glyphs of a text go. It is the same at any resolution.
struct TextLayout {
  struct Glyph {
    char32_t character;
    FontFace face;
    std::optional<Color> color;
    Vec2 pen;  // on the baseline
  };

  std::vector<Glyph> glyphs;  // without blanks
  float fontSize = 0;
  Rect bounds;
};

// An area without width or height sets no limit that way.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& area);

}  // namespace popcove
