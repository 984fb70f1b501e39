#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace popcove::playtest {

// What follows a command's name, taken from the left. Each reader answers none for something absent or malformed.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  // Up to the next blank, or between double quotes.
  std::optional<std::string> Word();
  std::optional<double> Number();
  // All that is left; as text, without any double quotes around it.
  std::optional<Json> RestAsJson();
  std::string RestAsText();
  std::string_view Rest();

  bool AtEnd() const { return text_.empty(); }

 private:
  std::string_view text_;
};

// A comment runs from a "#" that starts the line, or that stands alone outside quotes. The result is trimmed.
std::string_view WithoutComment(std::string_view line);

}  // namespace popcove::playtest
