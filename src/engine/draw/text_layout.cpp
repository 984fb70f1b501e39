/*
 * Turns a text into placed glyphs in three steps: it measures each letter, breaks the letters into
 * lines for a width limit, and places the lines in the area. Measures are fractions of the font
 * size, so shrinking a text repeats only the line breaking, with a limit that grows as the font
 * gets smaller. Lines are index ranges into the one list of letters.
 */
#include "engine/draw/text_layout.h"

#include <limits>

#include "engine/draw/color_tags.h"
#include "engine/ports/port.h"

namespace popcove {
namespace {

// Fractions of the font size. They are the same for every face, and put capitals and digits in the middle of a line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.96f;

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShrink = 0.3f;
// A rectangle given exactly the preferred size must not wrap or shrink through rounding.
constexpr float kSlack = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Measures are fractions of the font size.
struct Letter : ColoredCharacter {
  FontFace face;
  float advance = 0;
  float kerning = 0;  // against the letter before
};

// Covers the letters from begin up to, but not including, end. The width leaves out trailing
// blanks.
struct Line {
  std::size_t begin;
  std::size_t end;
  float width;
};

struct Paragraphs {
  std::vector<Line> lines;
  bool splitsWord = false;

  Vec2 Size(const TextStyle& style) const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    // The first line takes a full height and each further one a spaced step: three lines at
    // spacing 1.5 are 1.2 * (1 + 2 * 1.5) = 4.8 font sizes high. BreakLines gives at least one
    // line, so the subtraction cannot wrap around.
    return {width, kLineHeight * (1 + (lines.size() - 1) * style.lineSpacing)};
  }
};

bool IsBlank(char32_t character) { return character == U' ' || character == U'\u3000'; }
bool IsIdeographic(char32_t character) { return character >= U'\u2e80' && character <= U'\uffef'; }

// Other words break only after a blank, but ideographs may break on either side, unless that would
// start a line with closing punctuation.
bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』”’…,.!?:;)";
  if (IsBlank(before)) return true;
  return (IsIdeographic(before) || IsIdeographic(after)) && kNeverFirst.find(after) == kNeverFirst.npos;
}

Letter Measure(ColoredCharacter source, FontFace preferred) {
  if (source.character == U'\n') return {source, preferred};
  if (source.character < U' ') source.character = U' ';
  // The display face has only some ideographs, and in their Japanese forms: mixed in, they would make a line patchy.
  FontFace first = IsIdeographic(source.character) ? FontFace::Chinese : preferred;
  for (FontFace face : {first, FontFace::Display, FontFace::Chinese}) {
    if (std::optional<float> advance = Port<Fonts>().Advance(face, source.character)) return {source, face, *advance};
  }
  // No face has the character, so a question mark takes its place and keeps its colour.
  return {{U'?', source.color}, preferred, Port<Fonts>().Advance(preferred, U'?').value_or(0)};
}

std::vector<Letter> Measure(std::string_view text, const TextStyle& style) {
  std::vector<Letter> letters;
  for (const ColoredCharacter& source : ReadColoredText(text, style.colorTags)) {
    Letter letter = Measure(source, style.font == Font::Display ? FontFace::Display : FontFace::Body);
    // Kerning is asked for only within one face. The value is stored even for a letter that later
    // starts a line, where TakeLine and Place ignore it.
    if (!letters.empty() && letters.back().face == letter.face) {
      letter.kerning = Port<Fonts>().Kerning(letter.face, letters.back().character, letter.character);
    }
    letters.push_back(letter);
  }
  return letters;
}

// Adds the line that starts at `begin`, and answers where the next one starts.
std::size_t TakeLine(const std::vector<Letter>& letters, std::size_t begin, float limit, Paragraphs& into) {
  std::optional<Line> atLastBreak;
  float pen = 0;
  float inked = 0;
  std::size_t i = begin;
  for (; i < letters.size() && letters[i].character != U'\n'; ++i) {
    pen += letters[i].advance + (i > begin ? letters[i].kerning : 0);
    // Blanks move the pen but not the inked width, so they never push a line over the limit by
    // themselves.
    if (IsBlank(letters[i].character)) continue;
    // Noted before the overflow test, so that the overflowing letter can itself start the next
    // line. With "aa bb", 0.5 for each character and a limit of 2, the last b reaches 2.5; the
    // line ends before the first b with width 1.
    if (inked > 0 && CanBreakBetween(letters[i - 1].character, letters[i].character)) atLastBreak = {begin, i, inked};
    // Something inked must already be on the line, so even a limit narrower than one letter moves
    // forward.
    if (inked > 0 && pen > limit) {
      into.splitsWord |= !atLastBreak;
      return into.lines.emplace_back(atLastBreak.value_or(Line{begin, i, inked})).end;
    }
    inked = pen;
  }
  into.lines.push_back({begin, i, inked});
  // Steps over the newline, or past the end of the letters, which ends the loop in BreakLines.
  return i + 1;
}

Paragraphs BreakLines(const std::vector<Letter>& letters, float limit) {
  Paragraphs paragraphs;
  // Running up to and including the size gives an empty text one line, and a text that ends in a
  // newline an empty last one.
  for (std::size_t next = 0; next <= letters.size();) next = TakeLine(letters, next, limit, paragraphs);
  return paragraphs;
}

// (0, 0) is the lower left corner.
Vec2 AnchorOf(Align align) {
  // Relies on Align being declared row by row from the top: Right is 5, so column 2 and row 1,
  // which gives (1, 0.5).
  int index = static_cast<int>(align);
  const int column = index % 3;
  const int row = index / 3;
  return {column * 0.5f, 1 - row * 0.5f};
}

TextLayout Place(const std::vector<Letter>& letters, const Paragraphs& paragraphs, float fontSize,
                 const TextStyle& style, const Rect& area) {
  Vec2 anchor = AnchorOf(style.align);
  Vec2 size = paragraphs.Size(style) * fontSize;
  // Puts the text's anchor point on the area's, so centred text that is too large sticks out
  // equally on both sides.
  Vec2 corner = area.At(anchor) - size * anchor;
  TextLayout layout{{}, fontSize, {corner, corner + size}};

  float baseline = layout.bounds.max.y - kBaseline * fontSize;
  for (const Line& line : paragraphs.lines) {
    float x = area.At(anchor).x - line.width * fontSize * anchor.x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Letter& letter = letters[i];
      if (i > line.begin) x += letter.kerning * fontSize;
      if (!IsBlank(letter.character)) {
        layout.glyphs.push_back({letter.character, letter.face, letter.color, {x, baseline}});
      }
      x += letter.advance * fontSize;
    }
    baseline -= kLineHeight * style.lineSpacing * fontSize;
  }
  return layout;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& area) {
  std::vector<Letter> letters = Measure(text, style);
  auto limit = [](float extent) { return extent > 0 ? extent + kSlack : kUnlimited; };
  Vec2 room{limit(area.Size().x), limit(area.Size().y)};

  for (float fontSize = style.size;; fontSize *= kShrinkStep) {
    Paragraphs paragraphs = BreakLines(letters, style.wrap ? room.x / fontSize : kUnlimited);
    Vec2 size = paragraphs.Size(style) * fontSize;
    bool fits = size.x <= room.x && size.y <= room.y && !paragraphs.splitsWord;
    // The smallest size is accepted even if the text does not fit, so the loop ends: after 30
    // steps the font is at about 0.29 of its size.
    if (fits || !style.shrinkToFit || fontSize <= style.size * kSmallestShrink) {
      return Place(letters, paragraphs, fontSize, style, area);
    }
  }
}

}  // namespace popcove
