/*
 * Loads a level into the static fields of LevelData. The level number leads through the level
 * table to a file, which is parsed and checked before its headers and grid are stored, so a
 * refused file leaves the map and its size as they were. Headers go in before the grid, because
 * cells are placed by maxCols and the total count belongs to the goal that the headers set. Until
 * a goal is set, the counter setters do nothing.
 */
#include "gameplay/level/level_data.h"

#include <algorithm>

#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "data/records/db.h"
#include "engine/app/resources.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "gameplay/board/board.h"
#include "gameplay/level/level_file.h"
#include "gameplay/level/palette.h"

namespace popcove {
namespace {

constexpr int kStarPointsPerBubble = 10;
// By the table's `target` (TableGoal). A climb is named too: left unnamed, it reported the level before's mode.
constexpr std::array kModeNames{"PopAll", "Rescue", "Spin", "Boss", "Climb"};

// Building the path also points levelCfgData at this level's table row, or at null, and the later
// steps of a load rely on that.
std::string PathOfLevel(int level) { return fmt::format("Levels/{}", LevelData::GetActualLevel(level)); }

// Answers what keeps the grid from being played, if anything. Without a size no cell is stored, and a board without a
// bubble is won at once: either would pay a level that was never played. A value outside the palette would change the
// board and its goal without a word. Cells beyond the size or the map are never read, so they are not looked at.
std::string FaultOfGrid(const LevelFile& file) {
  if (!file.size) return "the file has no SIZE line";
  // Capped as in ApplyHeaders, so that the cells checked here are the ones ApplyGrid stores.
  const int columns = std::min(file.size->columns, LevelData::kMapCells);
  bool anyBubble = false;
  for (std::size_t row = 0; row < file.rows.size(); ++row) {
    for (std::size_t column = 0; std::cmp_less(column, columns) && column < file.rows[row].size(); ++column) {
      // With 11 columns, row 70, column 0 is cell 770, the first one outside the map; all later
      // cells lie outside too, so the scan can end.
      if (column + columns * row >= LevelData::kMapCells) return anyBubble ? "" : "the grid holds no bubble";
      const int value = file.rows[row][column];
      // KindAt answers null for the empty cell as well, so 0 must be ruled out before null can
      // mean an unknown kind.
      if (value != 0 && !LevelEditorBase::THIS->KindAt(value)) {
        return fmt::format("line {}: row {}, column {}: {} is no kind of bubble", file.rowLines[row], row, column,
                           value);
      }
      anyBubble |= value != 0;
    }
  }
  return anyBubble ? "" : "the grid holds no bubble";
}

}  // namespace

bool LevelData::LoadLevel(const Callback<int, int>& reportSize) {
  int level = DB::Other_->OpenLevel() == 0 ? 1 : DB::Other_->OpenLevel();
  if (mainscript::Instance) mainscript::Instance->currentLevel = level;
  if (!LoadDataFromLocal(level)) return false;
  reportSize(maxRows, maxCols);
  return true;
}

bool LevelData::LoadDataFromLocal(int currentLevel) {
  std::string path = PathOfLevel(currentLevel);
  // Stands only if there is no text; a failed parse or check puts its own message here.
  std::string error = "the file is missing";
  std::optional<std::string> text = Resources::Text(path);
  if (text && ProcessGameDataFromString(*text, error)) return true;
  Log::Error("{}: {}", path, error);
  // A refused file has not replaced the goal of the level before, so it is dropped here.
  targetManager.reset();
  return false;
}

int LevelData::GetActualLevel(int levelId) {
  auto row = std::ranges::find(Global::lsLevelCfgDatas, levelId, &LevelCfgData::level);
  // Points at the table's own element, so it must not be used after that element is moved or
  // removed.
  levelCfgData = row == Global::lsLevelCfgDatas.end() ? nullptr : &*row;
  if (!levelCfgData) return levelId;
  if (row->target >= 0 && row->target < std::ssize(kModeNames)) ModeType = kModeNames[row->target];
  return row->shape;
}

// The grid is neither checked nor stored. SetTarget makes a new manager, which puts both counters
// back to 0. A file that can't be parsed answers None and leaves the current goal in place.
TargetType LevelData::GetTargetOnLevel(int levelNumber) {
  std::string error;
  std::optional<LevelFile> file = ParseLevelFile(Resources::Text(PathOfLevel(levelNumber)).value_or(""), error);
  if (!file) return TargetType::None;
  SetTarget(file->mode);
  return GetTarget();
}

bool LevelData::ProcessGameDataFromString(std::string_view mapText, std::string& error) {
  std::optional<LevelFile> file = ParseLevelFile(mapText, error);
  if (!file) return false;
  // With a table row, ApplyHeaders takes the row's step and never reads the second number, so one
  // number is enough then.
  if (file->limit && file->limit->size() < 2 && !levelCfgData) {
    error = fmt::format("line {}: LIMIT lacks its second number", file->limitLine);
    return false;
  }
  if (error = FaultOfGrid(*file); !error.empty()) return false;
  ApplyHeaders(*file);
  ApplyGrid(*file);
  // Reached with an empty list when no bubble of the grid adds a real colour of its own.
  if (colorsDict.empty()) DrawColors();
  return true;
}

void LevelData::ApplyHeaders(const LevelFile& file) {
  SetTarget(file.mode);
  if (file.size) {
    // Each side is capped by itself, so columns times rows can still exceed the map; ApplyGrid has
    // to test each cell too.
    maxCols = std::min(file.size->columns, kMapCells);
    maxRows = std::min(file.size->rows, kMapCells);
  }
  if (file.limit) LimitAmount(levelCfgData ? levelCfgData->step : (*file.limit)[1]);
  colors = file.colorLimit.value_or(colors);
  if (file.powerups) {
    // Cleared first, so slots beyond a short list become 0; numbers after the fifth are dropped.
    powerups = {};
    std::copy_n(file.powerups->begin(), std::min(file.powerups->size(), powerups.size()), powerups.begin());
  }
  shotOrder = file.order.value_or(shotOrder);
}

void LevelData::ApplyGrid(const LevelFile& file) {
  int filled = 0;
  int pets = 0;
  int targets = 0;
  colorsDict.clear();
  for (std::size_t row = 0; row < file.rows.size(); ++row) {
    for (std::size_t column = 0; column < file.rows[row].size(); ++column) {
      // With 11 columns, row 2, column 3 is cell 3 + 11 * 2 = 25. A longer row has to be cut at
      // maxCols, or its twelfth number would land in the next row.
      std::size_t cell = column + maxCols * row;
      if (std::cmp_greater_equal(column, maxCols) || cell >= map.size()) break;
      const ItemKind* kind = LevelEditorBase::THIS->KindAt(file.rows[row][column]);
      // Stored before the null check, so that a 0 clears what an earlier level left in the cell.
      map[cell] = file.rows[row][column];
      if (!kind) continue;
      kind->AddColorsTo(colorsDict);
      ++filled;
      pets += kind->itemType == ItemTypes::Cub;
      targets += kind->IsTarget();
    }
  }
  // 30 filled cells give 300, 600 and 1200.
  star1 = filled * kStarPointsPerBubble;
  star2 = star1 * 2;
  star3 = star1 * 4;
  SetTotalTargetCount(file.mode == TargetType::Top ? targets : file.mode == TargetType::Round ? 1 : pets);
}

void LevelData::DrawColors() {
  using enum ItemColor;
  colorsDict = {YELLOW, RED};
  std::vector spare{BLUE, GREEN, VIOLET, ORANGE};
  // With colors at 4, two of the spare colours join YELLOW and RED. A drawn colour leaves spare,
  // so none comes twice, and the loop ends at six colours however high colors is.
  while (std::ssize(colorsDict) < colors && !spare.empty()) {
    auto drawn = spare.begin() + Random::Range(0, static_cast<int>(spare.size()));
    colorsDict.push_back(*drawn);
    spare.erase(drawn);
  }
}

void LevelData::LimitAmount(int value) {
  limitAmount = std::max(value, 0);
  LimitAmountChange.Raise(limitAmount);
}

void LevelData::SetTargetCount(int value) {
  if (targetManager) targetManager->SetTargetCount(value);
}

void LevelData::AddTargetCount(int inc) {
  if (targetManager) targetManager->AddTargetCount(inc);
}

void LevelData::SetTotalTargetCount(int inc) {
  if (targetManager) targetManager->SetTotalTargetCount(inc);
}

void LevelData::AddTotalTargetCount(int inc) {
  if (targetManager) targetManager->AddTotalTargetCount(inc);
}

}  // namespace popcove
