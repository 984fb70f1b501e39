/*
 * Reads a level's text line by line into a LevelFile. A line that starts with no known header word
 * is taken as a grid row, and the first faulty line ends the parse. MODE is the one header that
 * has to be present. Whether the cells name real bubbles or fit the size is left to the caller.
 */
#include "gameplay/level/level_file.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace popcove {
namespace {

using Numbers = std::vector<int>;

std::optional<Numbers> ParseNumbers(std::string_view text, char separator) {
  Numbers numbers;
  for (std::string_view part : Split(text, separator)) {
    // Blank parts are skipped, so "1  2 " gives 1 and 2.
    if (Trim(part).empty()) continue;
    std::optional<int> number = ParseInt(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// Answers what is wrong with the line, if anything.
std::string_view ReadLine(std::string_view line, int lineNumber, LevelFile& file) {
  constexpr std::string_view kMalformed = "malformed number";
  std::optional<Numbers> numbers;
  // A match leaves numbers unset if some part is no number; branches that don't look inside it
  // leave that to the last return.
  auto isHeader = [&](std::string_view word) {
    if (!line.starts_with(word)) return false;
    numbers = ParseNumbers(line.substr(word.size()), '/');
    return true;
  };

  if (isHeader("MODE ")) {
    if (!numbers || numbers->size() != 1) return kMalformed;
    file.mode = static_cast<TargetType>(numbers->front());
    // Refusing -1 here lets None mean, at the end of the parse, that no MODE was read.
    if (file.mode < TargetType::Top || file.mode > TargetType::Climb) return "unknown MODE";
  } else if (isHeader("SIZE ")) {
    if (!numbers || numbers->size() < 2 || (*numbers)[0] < 1 || (*numbers)[1] < 1) return kMalformed;
    file.size = {(*numbers)[0], (*numbers)[1]};
  } else if (isHeader("LIMIT ")) {
    file.limit = numbers;
    file.limitLine = lineNumber;
  } else if (isHeader("COLOR LIMIT ")) {
    if (!numbers || numbers->size() != 1) return kMalformed;
    file.colorLimit = numbers->front();
  } else if (isHeader("STARS ")) {
    // Accepted whatever follows the word; the star scores are worked out from the grid.
    return {};
  } else if (isHeader("POWERUPS ")) {
    file.powerups = numbers;
  } else if (isHeader("ORDER ")) {
    file.order = numbers;
  } else if ((numbers = ParseNumbers(line, ' '))) {
    // Both lists grow together, so one index finds a row and its line.
    file.rows.push_back(*numbers);
    file.rowLines.push_back(lineNumber);
  }
  return numbers ? "" : kMalformed;
}

}  // namespace

std::optional<LevelFile> ParseLevelFile(std::string_view text, std::string& error) {
  LevelFile file;
  int lineNumber = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Counted before blank lines are skipped, so reported numbers match the file.
    ++lineNumber;
    if (line.empty()) continue;
    if (std::string_view fault = ReadLine(line, lineNumber, file); !fault.empty()) {
      error = fmt::format("line {}: {}", lineNumber, fault);
      return std::nullopt;
    }
  }
  if (file.mode != TargetType::None) return file;
  error = fmt::format("line {}: the file ends without a MODE line", lineNumber);
  return std::nullopt;
}

}  // namespace popcove
