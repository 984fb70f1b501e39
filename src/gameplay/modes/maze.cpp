/*
 * Finds the climber's next walk. PlanClimb tries the rows from the top down, ShortestWayToRow
 * tries the cells of a row, and WayTo runs one Maze search for each free cell. The search starts
 * at the goal and ends at the climber, so following the parents gives the cells in walking order.
 * All searches of one plan share a grid, in which pockets found closed are marked as blocked.
 */
#include "gameplay/modes/maze.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace popcove {
namespace {

int Steps(const Point& a, const Point& b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

// From the climber to a cell. A failed search has found a closed pocket, which is blocked to spare searching it again.
std::vector<Point> WayTo(Occupancy& grid, const Point& cell, const Point& climber) {
  // The climber's own cell must be turned away here: a search that starts on its end closes that
  // cell first and never finds it, and the climber's surroundings would be blocked as a pocket.
  if (grid[cell.X][cell.Y] != 0 || cell == climber) return {};
  Maze maze(grid);
  std::vector<Point> way;
  // Copied out, since the nodes belong to the search and go with it.
  for (const Point* node = maze.FindPath(cell, climber); node; node = node->ParentPoint) {
    way.push_back({node->X, node->Y});
  }
  if (way.empty()) {
    for (const Point& enclosed : maze.Visited()) grid[enclosed.X][enclosed.Y] = 1;
  }
  return way;
}

std::vector<Point> ShortestWayToRow(Occupancy& grid, int row, const Point& climber) {
  std::vector<Point> shortest;
  for (int col = 0; col < std::ssize(grid[row]); ++col) {
    std::vector<Point> way = WayTo(grid, {row, col}, climber);
    // Only a strictly shorter way replaces the one held, so on a tie the column further left
    // stays.
    if (!way.empty() && (shortest.empty() || way.size() < shortest.size())) shortest = std::move(way);
  }
  return shortest;
}

}  // namespace

Point* ListHelper::Get(std::deque<Point>& points, const Point& point) {
  auto found = std::ranges::find(points, point);
  return found == points.end() ? nullptr : &*found;
}

bool ListHelper::Exists(const std::deque<Point>& points, const Point& point) {
  return std::ranges::find(points, point) != points.end();
}

std::deque<Point>::iterator ListHelper::MinPoint(std::deque<Point>& points) {
  return std::ranges::min_element(points, {}, &Point::F);
}

const Point* Maze::FindPath(const Point& start, const Point& end) {
  OpenList.push_back(start);
  while (!OpenList.empty()) {
    auto cheapest = ListHelper::MinPoint(OpenList);
    // Copied to the closed list before it is erased from the open one. Appending to a deque leaves
    // references valid, so children can point to it as their parent.
    const Point& current = CloseList.emplace_back(*cheapest);
    OpenList.erase(cheapest);

    for (const Point& next : SurrroundPoints(current)) {
      // A neighbour in another row and column is two steps off and costs 14; one that differs in a
      // single coordinate costs 10.
      int cost = current.G + (Steps(next, current) == 2 ? OBLIQUE : STEP);
      Point* known = ListHelper::Get(OpenList, next);
      if (known && known->G <= cost) continue;
      Point& node = known ? *known : OpenList.emplace_back(next);
      node.ParentPoint = &current;
      node.G = cost;
      node.H = Steps(next, end) * STEP;
      node.CalcF();
    }
    if (const Point* reached = ListHelper::Get(OpenList, end)) return reached;
  }
  return nullptr;
}

std::deque<Point> Maze::SurrroundPoints(const Point& point) const {
  // Of the three cells in the row above or below, this one does not touch.
  int farColumn = point.X % 2 == 0 ? point.Y + 1 : point.Y - 1;
  std::deque<Point> around;
  for (int x = point.X - 1; x <= point.X + 1; ++x) {
    for (int y = point.Y - 1; y <= point.Y + 1; ++y) {
      // From row 2, column 3 the far column is 4, so rows 1 and 3 offer columns 2 and 3; from an
      // odd row they offer columns 3 and 4.
      if (y != (x == point.X ? point.Y : farColumn) && CanReach(x, y)) ListHelper::Add(around, x, y);
    }
  }
  return around;
}

bool Maze::CanReach(int x, int y) const {
  return x >= 0 && x < std::ssize(MazeArray) && y >= 0 && y < std::ssize(MazeArray[x]) && MazeArray[x][y] == 0 &&
         !ListHelper::Exists(CloseList, x, y);
}

std::vector<Point> PlanClimb(Occupancy grid, const Point& climber) {
  // The climber's cell is freed even when a bubble covers it, or no search could end there. The
  // grid is a copy, so the caller's is untouched.
  bool isCovered = std::exchange(grid[climber.X][climber.Y], 0) != 0;
  // A free climber considers only rows above its own, so in row 0 it has nowhere to go; a covered
  // one considers every row.
  int rows = isCovered ? static_cast<int>(grid.size()) : climber.X;
  for (int row = 0; row < rows; ++row) {
    std::vector<Point> way = ShortestWayToRow(grid, row, climber);
    if (way.empty()) continue;
    if (isCovered) way.erase(way.begin());
    // The walk ends with its first step into the row.
    way.erase(std::ranges::find(way, row, &Point::X) + 1, way.end());
    return way;
  }
  return {};
}

}  // namespace popcove
