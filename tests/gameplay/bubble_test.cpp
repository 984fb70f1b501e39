// What a bubble reports when it goes.
#include <gmock/gmock.h>

#include <set>

#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "gameplay/level/level_data.h"
#include "support/play_test.h"

namespace popcove {
namespace {

struct BubbleTest : PlayTest {
  void Begin(std::initializer_list<std::string> lines) {
    Play("board MODE 0\nboard LIMIT 0/9");
    for (const std::string& line : lines) Play("board " + line);
    Play("launch game\nuntil settled true");
  }

  // Lands a shot and counts the cheers that the board brings up before it settles.
  int CheersForShotInto(int row, int col) {
    Play("land " + std::to_string(row) + " " + std::to_string(col));
    // A set of pointers, because the same cheer is seen at poll after poll and must count once.
    std::set<const Object*> cheers;
    bool settles = driver.RunUntil([&] {
      for (const Object* child : mainscript::Instance->Self().Children()) {
        if (child->Name() == "Cheer(Clone)") cheers.insert(child);
      }
      return driver.Field("settled") == Json(true);
    });
    EXPECT_TRUE(settles);
    return static_cast<int>(cheers.size());
  }
};

TEST_F(BubbleTest, MoreThanTenBubblesGoneInOneShotCheerOnceEachShot) {
  // The first shot is a 2 and the next a 1. Ten 2s go with the first, and the 3 hanging under them
  // falls: 12 in all. The second takes the ten 1s and itself, 11, just over ten.
  Begin({"ORDER 2/1", "3 1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2", "0 0 0 3"});
  EXPECT_EQ(CheersForShotInto(2, 0), 1) << "ten, the shot and the one that falls";
  // Gives the first cheer time to go, as one still on the board would be counted for the second
  // shot too.
  Play("wait 4");
  EXPECT_EQ(CheersForShotInto(1, 0), 1) << "ten and the shot";
}

TEST_F(BubbleTest, ABubbleGoneAfterTheLevelHasEndedCountsForNothing) {
  Begin({"ORDER 1", "1 2 3 4"});
  int colours = 0;
  Ball::OnBallDestroy.Add({mainscript::Instance, [&colours](ItemColor) { ++colours; }});
  auto remove = [this](int col) {
    creatorBall::Instance->GetSquare(0, col).Busy()->Self().Destroy();
    driver.RunFrames(1);
    return LevelData::GetTargetCount();
  };
  EXPECT_EQ(remove(0), 1);
  GameEvent::GameStatus(GameState::GameOver);
  // GameOver has come between the two removals, so the second bubble raises neither the target
  // count nor the colour tally, and both stay at 1.
  EXPECT_EQ(remove(1), 1);
  EXPECT_EQ(colours, 1);
}

}  // namespace
}  // namespace popcove
