/*
 * Parses separated integers, as one list or as rows. Both forms use ParseNumbers, which is all or
 * nothing and does not log, so that its callers can quote the whole text in the error.
 */
#include "core/util/string_extend.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace popcove::StringExtend {
namespace {

std::optional<std::vector<int>> ParseNumbers(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (std::string_view part : Split(text, separator)) {
    std::optional<int> number = ParseInt(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

std::vector<int> ToInt(std::string_view text, char separator) {
  if (auto numbers = ParseNumbers(text, separator)) return *numbers;
  Log::Error("\"{}\" is not a list of numbers", text);
  return {};
}

std::vector<std::vector<int>> ToInt(std::string_view text, int columns, char rowSeparator, char columnSeparator) {
  std::vector<std::vector<int>> rows;
  for (std::string_view part : Split(text, rowSeparator)) {
    auto row = ParseNumbers(part, columnSeparator);
    // With 2 columns, "1,10,5" is cut to 1 and 10, while "1" discards the rows already read too.
    // The resize below can therefore only shrink a row.
    if (!row || std::ssize(*row) < columns) {
      Log::Error("\"{}\" is not rows of {} numbers", text, columns);
      return {};
    }
    row->resize(columns);
    rows.push_back(std::move(*row));
  }
  return rows;
}

}  // namespace popcove::StringExtend
