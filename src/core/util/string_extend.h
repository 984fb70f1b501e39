// Reading the lists of numbers and the names that the tables hold as text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/names.h"

namespace popcove {

// A malformed text is logged as an error and gives no numbers at all.
namespace StringExtend {

// "1,2,3"
std::vector<int> ToInt(std::string_view text, char separator);
// "1,10|2,20": every row has exactly `columns` numbers. Further ones are ignored; fewer are malformed.
std::vector<std::vector<int>> ToInt(std::string_view text, int columns, char rowSeparator, char columnSeparator);

}  // namespace StringExtend

namespace EnumExtend {

template <NamedEnum Enum>
std::optional<Enum> _type(std::string_view name) {
  return ParseEnum<Enum>(name);
}

}  // namespace EnumExtend
}  // namespace popcove
