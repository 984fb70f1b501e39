/*
 * Trims, splits, parses and transcodes text in functions that keep no state between calls.
 * DecodeUtf8 and EncodeUtf8 are the two directions between bytes and code points, so callers can
 * work on whole characters in between. Trim's result, like Split's parts, views the caller's bytes
 * and must not outlive them.
 */
#include "engine/base/text.h"

#include <bit>
#include <charconv>

namespace popcove {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus. "+-5" keeps its plus here and so is refused, not
  // read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses leftovers as in "12px", values beyond an int, and empty text, for which from_chars
  // reports an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t at = 0; at < text.size();) {
    auto lead = static_cast<unsigned char>(text[at++]);
    // The leading one bits give the length: 0 for ASCII, 2 to 4 for a sequence, 1 for a stray
    // continuation byte.
    int length = std::countl_one(lead);
    if (length == 0 || length == 1 || length > 4) {
      decoded += length == 0 ? char32_t{lead} : kReplacement;
      continue;
    }
    char32_t character = lead & (0x7F >> length);
    int missing = length - 1;
    // Stops before a byte that does not continue the sequence, so that it is read next as a lead
    // of its own.
    for (; missing > 0 && at < text.size() && IsContinuation(text[at]); --missing) {
      character = character << 6 | (text[at++] & 0x3F);
    }
    decoded += missing == 0 && character <= kLastCharacter ? character : kReplacement;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (char32_t character : text) {
    int extra = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // For U+20AC, extra is 2 and 0xFF00 >> 3 is 0x1FE0; the cast keeps 0xE0, which with the top
    // bits makes 0xE2.
    unsigned marker = extra == 0 ? 0 : 0xFF00 >> (extra + 1);
    encoded += static_cast<char>(marker | character >> (6 * extra));
    while (extra-- > 0) encoded += static_cast<char>(0x80 | ((character >> (6 * extra)) & 0x3F));
  }
  return encoded;
}

}  // namespace popcove
