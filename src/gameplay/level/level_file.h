// The text of a level file: header lines, and rows of palette indices.
//
//   MODE 0             the goal, a TargetType
//   SIZE 11/70         columns and rows
//   LIMIT 0/25         the second number is the moves, unless the level table has a row for the level
//   COLOR LIMIT 4      how many colours to draw when the grid names none
//   ORDER 3/1          the first bubbles dealt
//   1 1 2 2 0 ...
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/level/goal.h"

namespace popcove {

// What a file says. A header that it lacks is unset.
struct LevelFile {
  struct Size {
    int columns;
    int rows;
  };

  TargetType mode = TargetType::None;
  std::optional<Size> size;
  std::optional<std::vector<int>> limit;
  int limitLine = 0;
  std::optional<int> colorLimit;
  std::optional<std::vector<int>> powerups;
  std::optional<std::vector<int>> order;
  std::vector<std::vector<int>> rows;
  std::vector<int> rowLines;  // the line that each row stands on
};

// On failure `error` says what is wrong and on which line.
std::optional<LevelFile> ParseLevelFile(std::string_view text, std::string& error);

}  // namespace popcove
