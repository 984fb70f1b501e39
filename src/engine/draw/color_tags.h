#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace popcove {

struct ColoredCharacter {
  char32_t character;
  std::optional<Color> color;  // none outside any tag
};

// Decodes UTF-8 and, if asked, takes out the colour tags, which may nest. Anything else in angle brackets stays.
std::vector<ColoredCharacter> ReadColoredText(std::string_view text, bool colorTags);

}  // namespace popcove
