// The `mixed-board` command: a seeded board that throws every kind of bubble together, for finding stuck turns.
#include <fmt/format.h>

#include <array>

#include "gameplay/grid/grid_builder.h"
#include "playtest/driver.h"

namespace popcove::playtest {
namespace {

// Of the cells that are filled, the share that draws from the specials; the others get a plain
// colour.
constexpr int kSpecialPercent = 25;
constexpr int kGhosts = 9;
constexpr int kFirstGhost = 23;
constexpr GridPoint kMiddle{.col = 5, .row = 4};

using Grid = std::vector<std::array<int, creatorBall::columns>>;

// Starts at 1 because 0 stands for a free cell in a Grid. The palette must have been loaded
// before.
std::vector<int> KindsWhere(auto test) {
  std::vector<int> indices;
  const std::vector<ItemKind>& items = LevelEditorBase::THIS->items;
  for (int index = 1; index < std::ssize(items); ++index) {
    if (test(items[index].itemType)) indices.push_back(index);
  }
  return indices;
}

// Throws when the palette has no kind of this type, as at(0) is checked.
int FirstOfType(ItemTypes wanted) {
  return KindsWhere([wanted](ItemTypes type) { return type == wanted; }).at(0);
}

// Distance on a hexagonal grid. Taking off half the row undoes the shift of every other row, so
// that across and down are straight axes. For row 6, column 4, across is -2 and down is 2, which
// makes 2 steps.
int StepsFromMiddle(int row, int col) {
  int across = col - row / 2 - (kMiddle.col - kMiddle.row / 2);
  int down = row - kMiddle.row;
  return std::max({std::abs(across), std::abs(down), std::abs(across + down)});
}

// The order and number of draws decide the board, so changing either deals another board for the
// same seed.
Grid Scatter(TargetType mode, Rng& chance) {
  auto pick = [&chance](const std::vector<int>& kinds) {
    return kinds[chance.Range(0, static_cast<int>(kinds.size()))];
  };
  std::vector<int> specials = KindsWhere([mode](ItemTypes type) {
    if (type == ItemTypes::Cub) return mode == TargetType::RescuePets;
    return type != ItemTypes::Rotation && type != ItemTypes::Boss && type != ItemTypes::Climb &&
           type != ItemTypes::Simple2;
  });
  // There are so many two-colour kinds that they would crowd out the rest.
  specials.push_back(pick(KindsWhere([](ItemTypes type) { return type == ItemTypes::Simple2; })));

  bool isRound = mode == TargetType::Round;
  int rings = chance.Range(2, 5);
  int colors = chance.Range(2, 5);
  // A round board has 9 rows, with the middle one at index 4, so the most rings drawn, 4, just
  // fit. Range leaves out its upper bound, so other boards have 7 to 15 rows.
  Grid grid(isRound ? 2 * kMiddle.row + 1 : chance.Range(7, 16));
  for (int row = 0; row < std::ssize(grid); ++row) {
    // Odd rows are one cell shorter; their last entry stays 0.
    for (int col = 0; col < creatorBall::columns - row % 2; ++col) {
      if (isRound && StepsFromMiddle(row, col) > rings) continue;
      grid[row][col] = chance.Range(0, 100) < kSpecialPercent ? pick(specials) : 1 + chance.Range(0, colors);
    }
  }
  return grid;
}

void AddWhatTheGoalNeeds(TargetType mode, Grid& grid, Rng& chance) {
  auto anyCell = [&]() -> int& {
    // The last column is never drawn, since odd rows do not have it.
    return grid[chance.Range(0, static_cast<int>(grid.size()))][chance.Range(0, creatorBall::columns - 1)];
  };
  int& middle = grid[kMiddle.row][kMiddle.col];
  if (mode == TargetType::Round) middle = FirstOfType(ItemTypes::Rotation);
  if (mode == TargetType::RescuePets) anyCell() = FirstOfType(ItemTypes::Cub);
  if (mode == TargetType::Climb) grid.back()[kMiddle.col] = FirstOfType(ItemTypes::Climb);
  if (mode != TargetType::Boss) return;
  // Draws may hit the same cell twice, so nine is the most there can be. The boss is placed
  // afterwards, or a ghost could overwrite it.
  for (int i = 0; i < kGhosts; ++i) anyCell() = kFirstGhost + chance.Range(0, 4);
  middle = FirstOfType(ItemTypes::Boss);
}

Answer StageMixedBoard(Driver& driver, Arguments arguments) {
  std::optional<TargetType> mode = ParseEnum<TargetType>(arguments.RestAsText());
  if (!mode || mode == TargetType::None) return Answer::BadArguments();
  // Scatter and FirstOfType read the palette, so it has to be loaded first.
  LevelEditorBase::Load();
  Grid grid = Scatter(*mode, driver.Chance());
  AddWhatTheGoalNeeds(*mode, grid, driver.Chance());

  driver.Run(fmt::format("board MODE {}", static_cast<int>(*mode)));
  driver.Run(fmt::format("board LIMIT 0/{}", driver.Chance().Range(10, 40)));
  for (const auto& row : grid) driver.Run(fmt::format("board {}", fmt::join(row, " ")));
  return {};
}

const CommandEntry kMixedBoard("mixed-board Top|Round|RescuePets|Boss|Climb", StageMixedBoard,
                               CommandEntry::Needs::Nothing);

}  // namespace
}  // namespace popcove::playtest
