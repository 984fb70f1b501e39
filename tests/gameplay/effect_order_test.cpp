// The order in which an effect takes its bubbles, which is what the player sees: a laser runs out from its arrow, a
// bomb's blast spreads ring by ring, and a vine climbs from where it was struck.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "gameplay/board/board.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/extras/special_bubbles.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "support/play_test.h"

namespace popcove {
namespace {

using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

constexpr int kArrow = 15;
constexpr int kBomb = 11;
constexpr int kVine = 12;

// Seven rows that no bubble of them matches, with one bubble in the middle of the fourth.
std::vector<std::string> BoardAround(int middle) {
  std::vector<std::string> rows;
  for (int row = 0; row < 7; ++row) {
    std::string line;
    for (int col = 0; col < 11 - row % 2; ++col) {
      int colour = 1 + (row % 2) * 2 + col % 2;
      line += (line.empty() ? "" : " ") + std::to_string(row == 3 && col == 5 ? middle : colour);
    }
    rows.push_back(line);
  }
  return rows;
}

struct EffectOrderTest : PlayTest {
  void Begin(int middle) {
    Play("board MODE 0\nboard LIMIT 0/9\nboard ORDER 1");
    for (const std::string& row : BoardAround(middle)) Play("board " + row);
    Play("launch game\nuntil settled true");
  }
  static Ball& Middle() { return *creatorBall::Instance->GetSquare(3, 5).Busy(); }
  static mainscript& Board() { return *mainscript::Instance; }

  // The cells of the bubbles that go from now on, as they go; those that go in one frame, in the grid's order.
  Cells Gone(double seconds = 4) {
    std::vector<std::pair<Ref<Ball>, Cell>> watched;
    for (Ball* ball : Board().GridBalls()) {
      if (ball->square) watched.emplace_back(ball, Cell{ball->square->row, ball->square->col});
    }
    Cells gone;
    auto look = [&] {
      std::set<Cell> now;
      std::erase_if(watched, [&](const auto& entry) {
        bool isGone = !entry.first || entry.first->Destroyed();
        if (isGone) now.insert(entry.second);
        return isGone;
      });
      gone.insert(gone.end(), now.begin(), now.end());
      return false;
    };
    driver.RunUntil(look, seconds);
    return gone;
  }
};

struct LaserOrderTest : EffectOrderTest, testing::WithParamInterface<std::pair<float, Cells>> {};

TEST_P(LaserOrderTest, RunsOutFromTheArrow) {
  Begin(kArrow);
  auto [angle, expected] = GetParam();
  auto* arrow = Middle().Self().GetInChildren<ArrowLaser>();
  ASSERT_TRUE(arrow);
  arrow->angle = angle;
  Board().DestroyLaserLine(Middle(), {});
  EXPECT_EQ(Gone(), expected) << "at " << angle;
}

INSTANTIATE_TEST_SUITE_P(EachTurn, LaserOrderTest,
                         testing::Values(std::pair{0.f, Cells{{3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}},
                                         std::pair{60.f, Cells{{3, 5}, {2, 5}, {1, 4}, {0, 4}}},
                                         std::pair{120.f, Cells{{3, 5}, {2, 6}, {1, 6}, {0, 7}}},
                                         std::pair{180.f, Cells{{3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9}}}),
                         [](const auto& info) { return fmt::format("At{}", info.param.first); });

TEST_F(EffectOrderTest, ABombsBlastSpreadsRingByRing) {
  Begin(kBomb);
  Board().DestroyAround(Middle(), 2, {});
  Cells gone = Gone();
  // The bomb, then its six neighbours, then the twelve beyond them.
  ASSERT_EQ(gone.size(), 1 + 6 + 12);
  EXPECT_EQ(gone[0], Cell(3, 5));
  EXPECT_THAT(Cells(gone.begin() + 1, gone.begin() + 7),
              testing::UnorderedElementsAre(Cell{2, 5}, Cell{2, 6}, Cell{3, 4}, Cell{3, 6}, Cell{4, 5}, Cell{4, 6}));
}

TEST_F(EffectOrderTest, AVineClimbsFromWhereItWasStruck) {
  Begin(kVine);
  Board().GrowEffectPub(Middle(), {});
  EXPECT_EQ(Gone(6), (Cells{{3, 5}, {2, 5}, {1, 5}, {0, 5}}));
}

}  // namespace
}  // namespace popcove
