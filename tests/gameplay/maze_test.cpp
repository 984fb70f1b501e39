/*
 * Checks the climber's route planning on small drawn grids, and the step costs of the search
 * beneath it. Walk turns a picture into an occupancy grid and the climber's cell, runs PlanClimb
 * and spells the route as row digit, column digit and a blank for each cell, so a picture must
 * keep to ten rows and ten columns. By index, a cell in an even row touches its own column and the
 * one before it in the row above, a cell in an odd row its own and the next.
 */
#include "gameplay/modes/maze.h"

#include <gtest/gtest.h>

#include <string>

namespace popcove {
namespace {

// '#' is a bubble, 'B' the butterfly and 'X' the butterfly under a bubble. Blanks only show the shift of the rows.
std::string Walk(const std::vector<std::string>& picture) {
  Occupancy grid;
  Point climber;
  for (const std::string& line : picture) {
    std::vector<int>& row = grid.emplace_back();
    for (char cell : line) {
      if (cell == 'B' || cell == 'X') climber = {static_cast<int>(grid.size()) - 1, static_cast<int>(row.size())};
      if (cell != ' ') row.push_back(cell == '#' || cell == 'X');
    }
  }
  std::string walk;
  for (const Point& cell : PlanClimb(grid, climber)) walk += std::to_string(cell.X) + std::to_string(cell.Y) + " ";
  return walk;
}

// An open start cell heads the walk, as in "21 10 ", but a climber under a bubble gets a walk that
// begins with the first free cell, as in "12 ".
TEST(PlanClimb, WalksToTheHighestRowItCanReach) {
  const struct {
    const char* what;
    std::vector<std::string> picture;
    const char* walk;
  } cases[]{
      {"a pocket that it cannot reach", {". . . .", " # # #", "# B . ."}, ""},
      {"a tie goes left", {"# # # #", " . . #", "# B # #"}, "21 10 "},
      {"a shorter way on the right wins", {"# # # # #", " . # # .", ". . . B #"}, "23 13 "},
      {"an even row does not touch above right", {"# # # #", " # # .", "# B # #"}, ""},
      {"an odd row does not touch above left", {". # # #", " # B #"}, ""},
      {"down first, in order to get higher", {"# # # .", " B # .", "# . . #"}, "10 21 22 12 03 "},
      {"from under a bubble, sideways", {"# # # #", " # X .", "# . . #"}, "12 "},
      {"from under a bubble, down", {"# # # #", " # X #", "# # . #"}, "22 "},
      {"walled in under a bubble", {"# # # #", " # X #", "# # # ."}, ""},
  };
  for (const auto& [what, picture, walk] : cases) EXPECT_EQ(Walk(picture), walk) << what;
}

TEST(Maze, ChargesMoreForAShiftedStepAndFindsNoWayToItsOwnStart) {
  Occupancy grid{{0, 0, 0}, {0, 0, 1}};
  // Changing the row within one column index costs STEP; changing the column index as well costs
  // OBLIQUE.
  EXPECT_EQ(Maze(grid).FindPath({0, 1}, {1, 1})->G, Maze::STEP);
  EXPECT_EQ(Maze(grid).FindPath({0, 1}, {1, 0})->G, Maze::OBLIQUE);
  EXPECT_EQ(Maze(grid).FindPath({0, 1}, {0, 1}), nullptr);
}

}  // namespace
}  // namespace popcove
