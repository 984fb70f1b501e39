/*
 * Turns tagged text into characters that each carry the innermost colour open around them.
 * ReadColoredText decodes first, then walks the code points with a stack of open colours. At each
 * step TakeTag either removes a whole tag and changes the stack, or changes nothing and one
 * character is consumed, so a tag that cannot be read stays in the text as written.
 */
#include "engine/draw/color_tags.h"

#include <charconv>

#include "engine/base/text.h"

namespace popcove {
namespace {

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000ff},   {"brown", 0xa52a2a}, {"green", 0x008000}, {"grey", 0x808080},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},   {"white", 0xffffff}, {"yellow", 0xffff00}};

// A name, "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (text == name) return Color::Hex(rgb);
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // The length check leaves at most eight digits, which fit the value. Parsing ends early at
  // anything that is not a hex digit, and the colour is refused.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#ff000080" splits into 0xff0000 and an alpha of 128 / 255.
  return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8).WithAlpha((value & 255) / 255.0f);
}

// Takes a tag off the front of the text, if one is there.
bool TakeTag(std::u32string_view& text, std::vector<Color>& open) {
  // With no colour open, a closing tag is not taken and stays as text.
  if (text.starts_with(kClose) && !open.empty()) {
    open.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  if (!text.starts_with(kOpen)) return false;
  std::size_t end = text.find(U'>');
  if (end == text.npos) return false;
  std::optional<Color> color = ParseColor(EncodeUtf8(text.substr(kOpen.size(), end - kOpen.size())));
  if (!color) return false;
  open.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

}  // namespace

std::vector<ColoredCharacter> ReadColoredText(std::string_view text, bool colorTags) {
  const std::u32string decoded = DecodeUtf8(text);
  std::vector<ColoredCharacter> characters;
  std::vector<Color> open;
  for (std::u32string_view rest = decoded; !rest.empty();) {
    if (colorTags && TakeTag(rest, open)) continue;
    // Dropping carriage returns leaves "\r\n" as a single line break. In
    // "<color=red>a<color=blue>b</color>c", a is red, b is blue and c is red again.
    if (rest[0] != U'\r') characters.push_back({rest[0], open.empty() ? std::nullopt : std::optional(open.back())});
    rest.remove_prefix(1);
  }
  return characters;
}

}  // namespace popcove
