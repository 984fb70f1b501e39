// The climber's way through the grid. X is a row, from the top, and Y a column; odd rows are shifted right.
#pragma once

#include <deque>
#include <vector>

namespace popcove {

// A cell as the search knows it.
struct Point {
  void CalcF() { F = G + H; }
  bool operator==(const Point& other) const { return X == other.X && Y == other.Y; }

  int X = 0;
  int Y = 0;
  int G = 0;  // the cost from the start
  int H = 0;  // the estimate to the end
  int F = 0;
  const Point* ParentPoint = nullptr;
};

namespace ListHelper {

// The first with those coordinates; null when there is none.
Point* Get(std::deque<Point>& points, const Point& point);
bool Exists(const std::deque<Point>& points, const Point& point);
inline bool Exists(const std::deque<Point>& points, int x, int y) { return Exists(points, {x, y}); }
// The first of those with the smallest F.
std::deque<Point>::iterator MinPoint(std::deque<Point>& points);
inline void Add(std::deque<Point>& points, int x, int y) { points.push_back({x, y}); }

}  // namespace ListHelper

// Row by row: 1 for a blocked cell, 0 for a free one.
using Occupancy = std::vector<std::vector<int>>;

// One A* search over the free cells.
class Maze {
 public:
  static constexpr int STEP = 10;
  static constexpr int OBLIQUE = 14;

  explicit Maze(const Occupancy& maze) : MazeArray(maze) {}

  // The end, whose parents lead back to the start and last as long as this search; null when there is no way.
  const Point* FindPath(const Point& start, const Point& end);
  // After a search that failed: all that can be reached from its start.
  const std::deque<Point>& Visited() const { return CloseList; }

 private:
  std::deque<Point> SurrroundPoints(const Point& point) const;
  bool CanReach(int x, int y) const;

  const Occupancy& MazeArray;
  std::deque<Point> OpenList;
  std::deque<Point> CloseList;  // only ever appended to, so parents stay where they are
};

// The cells from the climber to the highest row it can reach, by the fewest steps and the leftmost way on a tie. It
// begins with the climber's own cell, unless a bubble has landed there: then any way out will do, even downwards.
// Empty when there is nowhere to go.
std::vector<Point> PlanClimb(Occupancy grid, const Point& climber);

}  // namespace popcove
