/*
 * Reads the live board into a plain grid of cells, so that moves can be reasoned about without
 * touching the game. The constructor takes a snapshot of the squares, which of them hold a ball
 * and which cells hold others up; it does not follow later changes. Cells are numbered row by row,
 * and the neighbour table, the flags and the list of squares all share that numbering. A view may
 * only be built while IsInLevel holds, and IsSettled tells when the board has come to rest.
 */
#include "playtest/game/board_view.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/hit_test.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/board/wait_markers.h"
#include "gameplay/extras/flyers.h"
#include "gameplay/grid/grid_builder.h"

namespace popcove::playtest {
namespace {

constexpr int kColumns = creatorBall::columns;
constexpr int kRows = creatorBall::rows;

// Odd rows are one cell shorter, and row / 2 counts the odd rows above. Row 2 therefore starts at
// 2 * kColumns - 1, right after the kColumns - 1 cells of row 1.
int Index(int row, int col) { return col + kColumns * row - row / 2; }

}  // namespace

bool IsInLevel() { return mainscript::Instance && creatorBall::Instance && !creatorBall::Instance->squares.empty(); }

bool IsSettled() {
  if (!IsInLevel() || GameEvent::GameStatus() != GameState::Playing) return false;
  const mainscript& board = *mainscript::Instance;
  if (mainscript::StopControl || board.block || Square::waitForAnim || creatorBall::IsLevelMoving()) return false;
  Ball* loaded = board.boxCatapult->Busy();
  // With fewer than two balls left, an empty second box is no sign of a reload still going on.
  bool hasNext = board.boxSecond->Busy() || LevelData::LimitAmount() < 2;
  if (!loaded || !loaded->newBall || !hasNext || LevelData::LimitAmount() == 0) return false;
  if (Object::CountWithTag(kLeavingTag) > 0 || Tweens::IsTweening(*creatorBall::Instance->Meshes)) return false;
  // Reloading the launcher forgets the holds, so the effects that made them are looked for themselves.
  if (WaitForDestroyComponent::AnyExists() || HasRunningRoutines(board)) return false;
  if (Object::FindOfType<WaitForAnimControl>() || Object::FindOfType<FlyGhost>()) return false;
  auto isBusy = [](Ball* ball) {
    bool isLanding = ball->launched && ball->Enabled();
    return isLanding || ball->Destroyed() || ball->Self().IsDoomed() || Tweens::IsTweening(ball->Self());
  };
  // A popup's backdrop still takes touches while it fades.
  return std::ranges::none_of(Ball::OnBoard(), isBusy) && !TopGraphicAt(Camera::WorldToScreen({}));
}

BoardView::BoardView() {
  std::vector<Object*> centers = Object::FindAllWithTag(kCenterTag);
  bool hasCeiling = LevelData::GetTarget() != TargetType::Round;
  for (const Ref<Square>& square : creatorBall::Instance->squares) {
    // Relies on the squares being in row order: everything from the first row beyond the grid is
    // dropped, and the place in the list has to match Index.
    if (square->row >= kRows) break;
    auto isBeside = [&](Object* center) { return Distance(center->Position(), square->Position()) <= Ball::kReach; };
    bool isUnderCeiling =
        hasCeiling ? square->row == 0 : mainscript::Instance->topBorder - square->Position().y <= 0.5f;
    // Noted before the square is added, so Size() is the index that the square is about to get.
    if (isUnderCeiling || std::ranges::any_of(centers, isBeside)) anchors_.push_back(Size());
    squares_.push_back(square.Get());
    occupied_.push_back(static_cast<char>(square->Busy() != nullptr));
  }
}

int BoardView::IndexOf(const Square& square) { return Index(square.row, square.col); }

const std::vector<BoardView::Cells>& BoardView::NeighbourTable() {
  static const std::vector<Cells> table = [] {
    std::vector<Cells> all;
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kColumns - row % 2; ++col) {
        // The column of the left one of the two neighbours above and below, which depends on the
        // stagger. From row 2, column 3 they are columns 2 and 3; from row 1, column 3 they are
        // columns 3 and 4.
        int left = col - 1 + row % 2;
        Cells& cells = all.emplace_back();
        for (auto [r, c] : {std::pair{row - 1, left},
                            {row - 1, left + 1},
                            {row, col - 1},
                            {row, col + 1},
                            {row + 1, left},
                            {row + 1, left + 1}}) {
          // The row is tested first, and the column limit is that of the neighbour's own row,
          // since odd rows end one cell earlier.
          if (r >= 0 && r < kRows && c >= 0 && c < kColumns - r % 2) cells.push_back(Index(r, c));
        }
      }
    }
    return all;
  }();
  return table;
}

BoardView::Cells BoardView::Around(int cell, int steps) const {
  // The distance is measured straight, in cell widths: one step reaches 1.2 widths. The extra 0.2
  // keeps a cell exactly that many widths away inside the strict comparison, whatever the
  // rounding.
  float reach = (static_cast<float>(steps) + 0.2f) * creatorBall::kCellSize.x;
  return Flood({cell},
               [&](int other) { return Distance(SquareAt(other).Position(), SquareAt(cell).Position()) < reach; });
}

int BoardView::NearestCell(Vec2 position) const {
  auto away = [position](const Square* square) { return (square->Position() - position).SquaredLength(); };
  // There must be at least one square, as the result is dereferenced unchecked. Squared distances
  // order the squares just as distances do, and of equally near ones the first wins.
  return IndexOf(**std::ranges::min_element(squares_, {}, away));
}

BoardView::Cells BoardView::Loose(const Flags& occupied) const {
  // Starts with every occupied cell and strikes out those reached from the anchors through
  // occupied cells, so what remains hangs on nothing. The flags are a parameter, so a caller can
  // ask about a board that differs from the snapshot; they need one entry per cell.
  Flags loose = occupied;
  for (int held : Flood(anchors_, [&](int cell) { return occupied[cell]; })) loose[held] = false;
  Cells cells;
  for (int cell = 0; cell < Size(); ++cell) {
    if (loose[cell]) cells.push_back(cell);
  }
  return cells;
}

}  // namespace popcove::playtest
