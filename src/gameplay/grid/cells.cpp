// The cells of the grid: where they are and which lie around which.
#include <algorithm>

#include "engine/physics/collider.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"

namespace popcove {
namespace {

constexpr float kRoundDrop = 0.68f;
constexpr float kFirstRingDistance = 0.9f;
constexpr float kBindRadius = 0.2f;

bool IsOdd(int row) { return row % 2 != 0; }
bool IsRound() { return LevelData::GetTarget() == TargetType::Round; }

// From one number to another, both included, in whichever direction that is.
void CountThrough(int from, int to, auto visit) {
  // Counting from 3 to 1 visits 3, 2, 1, and equal ends are visited once.
  int step = to < from ? -1 : 1;
  for (int value = from; value != to + step; value += step) visit(value);
}

}  // namespace

// Rows run downwards from the builder's position, and odd rows are shifted sideways by
// `offsetStep`.
Vec2 creatorBall::CellPosition(int row, int col) const {
  return Position() + Vec2{kCellSize.x * col + (IsOdd(row) ? offsetStep : 0), -kCellSize.y * row};
}

void creatorBall::createMesh() {
  while (lastRow < rows) AddMesh();
  OffGridColliders();
}

// Appends one row to `squares`. GetSquare() computes its index from this order, so cells must be
// added row by row and from left to right.
void creatorBall::AddMesh() {
  ++lastRow;
  // Odd rows are one cell shorter than even ones.
  for (int col = 0; col < columns - IsOdd(lastRow); ++col) {
    Square& cell = *Instantiate<Square>(thePrefab, BoxMeshes.Get());
    squares.emplace_back(cell);
    cell.row = lastRow;
    cell.col = col;
    cell.offset = IsOdd(lastRow) ? offsetStep : 0;
    Object& object = cell.Self();
    object.LocalPosition(CellPosition(lastRow, col) - Vec2{0, IsRound() ? kRoundDrop : 0});
    object.Tag(kMeshTag);
    object.Name(object.Name() + std::to_string(squares.size()));
  }
}

// Points outside the grid are pulled to its edge, so a column of -1 gives column 0 and callers
// must check the range themselves if that matters.
Square& creatorBall::GetSquare(int row, int col) const {
  row = std::max(0, std::min(row, LevelData::maxRows - 1));
  col = std::max(0, std::min(col, LevelData::maxCols - 1));
  // `row / 2` is the number of shorter rows above. With 11 columns, row 3 starts at 33 - 1 = 32,
  // after rows of 11, 10 and 11. The last column of an odd row would land on the next row's first
  // cell, which is why AddNeighbours() and GetSquares() leave it out.
  return *squares[std::min<std::size_t>(col + columns * row - row / 2, squares.size() - 1)];
}

void creatorBall::AddNeighbours(const Square& sq, std::vector<Square*>& cells) const {
  for (int row = std::max(0, sq.row - 1); row <= sq.row + 1 && row < LevelData::maxRows; ++row) {
    // The shift decides which two cells touch in the rows above and below. For column 4 these are
    // 3 and 4 when its row is even, 4 and 5 when it is odd. In its own row they are 3 to 5, so the
    // cell itself is included.
    int first = row == sq.row || !IsOdd(sq.row) ? sq.col - 1 : sq.col;
    int last = row == sq.row || IsOdd(sq.row) ? sq.col + 1 : sq.col;
    for (int col = std::max(0, first); col <= last && col < LevelData::maxCols - IsOdd(row); ++col) {
      Square* cell = &GetSquare(row, col);
      if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
    }
  }
}

std::vector<Square*> creatorBall::GetSquaresAround(const Square& sq, int radius) const {
  std::vector<Square*> cells;
  AddNeighbours(sq, cells);
  for (int ring = 1; ring < radius; ++ring) {
    // Goes through a copy, because AddNeighbours() appends to `cells`. A radius of 1 gives up to 7
    // cells, a radius of 2 up to 19.
    for (Square* cell : std::vector(cells)) AddNeighbours(*cell, cells);
  }
  return cells;
}

std::vector<Square*> creatorBall::GetSquaresInRings(const Square& sq, int radius) const {
  std::vector<Square*> cells = GetSquaresAround(sq, radius);
  // Puts the cell itself first, then those touching it, then the rest. Within each group the order
  // stays as found, and rings beyond the first are not told apart.
  std::ranges::stable_sort(cells, {}, [&sq](Square* cell) {
    return cell == &sq ? 0 : Distance(cell->Position(), sq.Position()) <= kFirstRingDistance ? 1 : 2;
  });
  return cells;
}

std::vector<Square*> creatorBall::GetSquares(GridPoint section, GridPoint origin, bool withEmpty) const {
  std::vector<Square*> cells;
  // `section` is clamped but `origin` is not. Both ends are included, and the order runs from
  // `origin` towards `section`.
  CountThrough(origin.row, std::clamp(section.row, 0, LevelData::maxRows), [&](int row) {
    CountThrough(origin.col, std::clamp(section.col, 0, LevelData::maxCols), [&](int col) {
      if (IsOdd(row) && col >= LevelData::maxCols - 1) return;
      Square* cell = &GetSquare(row, col);
      // An empty cell gives way to a busy one on its left. With column 4 busy and column 5 empty,
      // column 4 is added twice, so the list can hold duplicates. If both are empty, the empty
      // cell itself is added.
      if (!cell->Busy() && !withEmpty && GetSquare(row, col - 1).Busy()) cell = &GetSquare(row, col - 1);
      cells.push_back(cell);
    });
  });
  return cells;
}

Square* creatorBall::GetSquaresByPoint(Vec2 tPoint) {
  Square* nearest = nullptr;
  auto away = [tPoint](Square& cell) { return (cell.Position() - tPoint).SquaredLength(); };
  for (const Ref<Square>& cell : squares) {
    // On a tie the cell created earlier wins. When no cell is free the result is null.
    if (!cell->Busy() && (!nearest || away(*cell) < away(*nearest))) nearest = cell.Get();
  }
  return nearest;
}

void creatorBall::EnableGridColliders() {
  for (const Ref<Square>& cell : squares) cell->boxCollider->Enabled(true);
}

void creatorBall::EnableGridCollidersAroundSquare(const Square& sq) {
  for (Square* cell : GetSquaresAround(sq, 1)) cell->boxCollider->Enabled(true);
}

// The top row stays on, for a shot that reaches the ceiling.
void creatorBall::OffGridColliders() {
  // In round levels the colliders are left as they are.
  if (IsRound()) return;
  for (const Ref<Square>& cell : squares) {
    if (cell->row > 0) cell->boxCollider->Enabled(false);
  }
}

// A neighbour's collider can reach over a cell's centre, so the bubble that stands nearest it is the cell's, and a
// bubble that another cell already holds is never taken from it.
void creatorBall::getBallsForMesh() {
  for (const Ref<Square>& cell : squares) {
    Ball* nearest = nullptr;
    for (Ball* ball : Ball::FixedAround(cell->Position(), kBindRadius)) {
      // Being held takes a link in both directions: a bubble whose `square` now holds another
      // bubble, or none, can still be bound here.
      bool isHeldElsewhere = ball->square && ball->square != cell && ball->square->Busy() == ball;
      if (isHeldElsewhere) continue;
      if (!nearest || (ball->Position() - cell->Position()).SquaredLength() <
                          (nearest->Position() - cell->Position()).SquaredLength()) {
        nearest = ball;
      }
    }
    // A cell with no bubble near its centre is left as it was, not emptied.
    if (nearest) cell->Busy(nearest);
  }
}

}  // namespace popcove
