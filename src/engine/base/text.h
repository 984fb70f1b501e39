// Small operations on UTF-8 text, the same in every locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace popcove {

std::string_view Trim(std::string_view text);

// Keeps empty parts, so the result is never empty. The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// A decimal integer with an optional sign and surrounding blanks.
std::optional<int> ParseInt(std::string_view text);

// Broken sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace popcove
