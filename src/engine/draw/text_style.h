#pragma once

#include <cstdint>

namespace popcove {

// Display is the heavy face of titles, buttons and numbers; Body the rounded one of sentences.
enum class Font : std::uint8_t { Display, Body };

enum class Align : std::uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// All that decides where a text's glyphs go.
struct TextStyle {
  Font font = Font::Display;
  float size = 32;
  Align align = Align::Center;
  float lineSpacing = 1;
  bool wrap = true;
  bool shrinkToFit = false;
  bool colorTags = true;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace popcove
