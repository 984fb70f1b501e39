// The board as a player sees it: cells, what is in them, and what hangs from what.
#pragma once

#include <vector>

#include "gameplay/bubble/ball.h"
#include "gameplay/grid/square.h"

namespace popcove::playtest {

bool IsInLevel();
// Nothing moves, and the next shot can be fired.
bool IsSettled();

// A picture of the grid at one moment. Cells are numbered row after row.
class BoardView {
 public:
  using Cells = std::vector<int>;
  // One flag for each cell.
  using Flags = std::vector<char>;

  BoardView();

  int Size() const { return static_cast<int>(squares_.size()); }
  static int IndexOf(const Square& square);
  const Square& SquareAt(int cell) const { return *squares_[cell]; }
  // Null for a free cell.
  const Ball* BallAt(int cell) const { return squares_[cell]->Busy(); }
  const Flags& Occupied() const { return occupied_; }
  const Cells& Neighbours(int cell) const { return NeighbourTable()[cell]; }
  // Within so many steps, the cell itself included.
  Cells Around(int cell, int steps) const;
  int NearestCell(Vec2 position) const;

  // All cells reached from the seeds through cells that pass the test; seeds that fail it are left out.
  template <class Test>
  Cells Flood(const Cells& seeds, Test passes) const;
  // The occupied cells that nothing would hold up.
  Cells Loose(const Flags& occupied) const;

 private:
  static const std::vector<Cells>& NeighbourTable();

  std::vector<const Square*> squares_;
  Flags occupied_;
  Cells anchors_;  // under the ceiling, or beside a centre
};

template <class Test>
BoardView::Cells BoardView::Flood(const Cells& seeds, Test passes) const {
  Flags seen(Size());
  Cells reached;
  auto visit = [&](int cell) {
    if (!std::exchange(seen[cell], true) && passes(cell)) reached.push_back(cell);
  };
  for (int seed : seeds) visit(seed);
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (int neighbour : Neighbours(reached[i])) visit(neighbour);
  }
  return reached;
}

}  // namespace popcove::playtest
