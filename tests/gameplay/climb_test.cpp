// How a Climb level ends when its moves run out: the climber's own way decides, once it has been walked.
#include <gmock/gmock.h>

#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "gameplay/level/level_data.h"
#include "support/play_test.h"

namespace popcove {
namespace {

using testing::Contains;
using testing::Not;
using testing::Pair;

struct ClimbTest : PlayTest {
  ClimbTest() {
    Play("board MODE 4\nboard LIMIT 0/9\nboard ORDER 1/2");
    for (const char* row :
         {"3 3 3 3 3 2 3 3 3 3 3", "4 4 4 4 2 2 4 4 4 4", "3 3 3 3 3 1 3 3 3 3 3", "4 4 4 4 1 1 4 4 4 4", "0 22"}) {
      Play(std::string("board ") + row);
    }
    Play("launch game\nuntil settled true\nexpect goal [0, 4]");
    // With the rows the climber still has to go when each status comes.
    GameEvent::OnStatus.Add({mainscript::Instance, [this](GameState status) {
                               statuses.emplace_back(status, LevelData::GetTotalTargetCount());
                             }});
  }

  // As the last shot does when what it pops goes only once its turn has ended.
  void OpenAndRunOut(std::initializer_list<std::pair<int, int>> cells) {
    for (auto [row, col] : cells) creatorBall::Instance->GetSquare(row, col).Busy()->Self().Destroy();
    LevelData::LimitAmount(0);
    mainscript::Instance->EndTurn();
  }

  std::vector<std::pair<GameState, int>> statuses;
};

TEST_F(ClimbTest, AWayToTheTopOpenedOnTheLastMoveWinsWithNoLossOnTheWay) {
  OpenAndRunOut({{3, 4}, {3, 5}, {2, 5}, {1, 4}, {1, 5}, {0, 5}});
  Play("until status \"WinMenu\"\nexpect popups [\"WinPanel\"]\ncheck");
  EXPECT_THAT(statuses, Not(Contains(Pair(GameState::OutOfMoves, testing::_))));
  EXPECT_THAT(statuses, Not(Contains(Pair(GameState::PreFailed, testing::_))));
}

TEST_F(ClimbTest, MovesRunOutOnlyOnceTheClimberHasWalkedAsFarAsItCan) {
  OpenAndRunOut({{3, 4}, {3, 5}, {2, 5}});
  Play("until popups [\"PreFailedPanel\"]\nexpect goal [0, 2]");
  EXPECT_THAT(statuses, Contains(Pair(GameState::OutOfMoves, 2)));
  EXPECT_THAT(statuses, Not(Contains(Pair(GameState::OutOfMoves, 4))));
}

}  // namespace
}  // namespace popcove
