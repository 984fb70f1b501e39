// The ways a turn or a status could get stuck, brought about from inside the game.
#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/board/wait_markers.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/extras/flyers.h"
#include "gameplay/grid/bouncer.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "gameplay/modes/round.h"
#include "support/play_test.h"

namespace popcove {
namespace {

// An index into the level editor's items. The ghosts take the kinds 23 to 28.
constexpr int kRedGhost = 23;

struct TurnTest : PlayTest {
  // Each string is passed on as a board command, so a row may also be a setting such as "SIZE
  // 11/1" or "ORDER 1". The level has nine moves, which is why one finished turn leaves eight.
  void Begin(std::initializer_list<std::string> rows) {
    Play("board MODE 0\nboard LIMIT 0/9");
    for (const std::string& row : rows) Play("board " + row);
    Play("launch game\nuntil settled true");
  }
  static mainscript& Board() { return *mainscript::Instance; }
  // The cell must hold a ball, since Busy is dereferenced unchecked.
  static Ball& BallAt(int row, int col) { return *creatorBall::Instance->GetSquare(row, col).Busy(); }

  // Fires, and a step later puts the shot somewhere else.
  void ShootAndDivert(Vec2 position, Vec2 velocity) {
    Play("shoot 0 0");
    driver.RunFrames(2);
    Board().newBall->Position(position);
    Board().newBall->Get<Body>()->Velocity(velocity);
  }
};

TEST_F(TurnTest, ABubbleThatGoesAfterItsTurnDoesNotHoldOffTheEnd) {
  Begin({"1 2"});
  BallAt(0, 0).Self().Destroy();
  // One frame lets the destruction take effect before the moves are set to zero.
  driver.RunFrames(1);
  LevelData::LimitAmount(0);
  Play("wait 0.5\nexpect status \"OutOfMoves\"");
}

TEST_F(TurnTest, TheLastLookAtTheBoardDecidesEachTimeTheMovesRunOut) {
  Begin({"1 2"});
  // Stops half a second into OutOfMoves, before the outcome is decided, so that the caller can
  // still change the moves or the goal that the decision looks at.
  auto runOut = [this] {
    LevelData::LimitAmount(0);
    Play("until status \"OutOfMoves\"\nwait 0.5");
  };
  runOut();
  LevelData::LimitAmount(5);  // bought meanwhile: the offer goes on from here
  Play("wait 1\nexpect status \"OutOfMoves\"");

  // Play resumes with the five moves from above, and this time nothing is added after they run
  // out, so the level goes on to PreFailed.
  GameEvent::GameStatus(GameState::Playing);
  runOut();
  Play("wait 1\nexpect status \"PreFailed\"");

  // A continue, and the goal met by what was still falling when they ran out again.
  GameEvent::GameStatus(GameState::Revive);
  runOut();
  LevelData::SetTargetCount(LevelData::GetTotalTargetCount());
  Play("wait 1\nexpect status \"WinProccess\"");
}

// Once WinProccess is set, each of the three loss statuses is ignored at once. The wait then shows
// that no failure panel follows late either.
TEST_F(TurnTest, NoLossFollowsAWinThatHasBegun) {
  Begin({"1 2"});
  GameEvent::GameStatus(GameState::WinProccess);
  for (GameState loss : {GameState::OutOfMoves, GameState::PreFailed, GameState::GameOver}) {
    GameEvent::GameStatus(loss);
    EXPECT_EQ(GameEvent::GameStatus(), GameState::WinProccess) << NameOf(loss);
  }
  Play("wait 0.5\nnot expect popups \"PreFailedPanel\"");
}

// The first shot is put far outside, moving down, and the second is left at rest in the middle of
// the board. Each must cost one move, from 9 to 8 to 7, and leave no bubble in the grid.
TEST_F(TurnTest, ALostOrStalledShotStillEndsItsTurn) {
  Begin({"1 2"});
  ShootAndDivert({20, -8}, {0, -1});
  Play("until settled true\nexpect moves 8\nexpect grid [\"1 2\"]");
  ShootAndDivert({0, 0}, {0, 0});
  Play("until settled true\nexpect moves 7\nexpect grid [\"1 2\"]");
}

TEST_F(TurnTest, AShotStoppedAtTheBottomEndsItsTurn) {
  Begin({"1 2"});
  Play("shoot 0 -1");
  // Past the floor but not yet out of sight, and looked at before it would count as stalled.
  Board().newBall->Position({20, -6.6f});
  Board().newBall->Get<Body>()->Velocity({0, 0});
  // A fixed wait instead of an until: the turn has to be over within a second and a half.
  Play("wait 1.5\nexpect settled true\nexpect moves 8\nexpect grid [\"1 2\"]");
}

TEST_F(TurnTest, AShotAboveAnEmptyBoardEndsItsTurn) {
  Begin({"1 2"});
  ShootAndDivert({20, 12}, {0, 1});
  // The balls are moved from the grid to the board object, so they still exist while the grid has
  // none. The shot in flight then has nothing above or beside it to land on.
  for (Ball* ball : Board().GridBalls()) ball->Self().Parent(&Board().Self());
  Play("wait 1.5\nnot expect status \"BlockedGame\"");
}

TEST_F(TurnTest, WithNoColourOnTheBoardALevelColourIsDealt) {
  Begin({"4 4"});
  // The colours in view are dealt from an earlier count, which may be out of date. The first pass
  // keeps the count from before the border moved, and the second counts again and finds none. Both
  // must fall back on the level's colour, and as the row holds nothing but kind 4, that is violet.
  for (bool isCensusStale : {true, false}) {
    // Out of view, so that there is nothing to deal from.
    Board().topBorder = -100;
    creatorBall::Instance->GenerateColorInGame();
    if (!isCensusStale) Board().GetColorsInGame();
    EXPECT_EQ(Board().createFirstBall({})->itemKind().color, ItemColor::VIOLET);
  }
}

TEST_F(TurnTest, AShotFarAboveTheBoardSnapsOnce) {
  Begin({"1 2"});
  // The frames and the fixed steps fall differently for each shot: some frame without a step must come between the
  // stop and the search.
  for (int shot = 1; shot <= 6; ++shot) {
    Play("shoot 0 0");
    driver.RunFrames(1 + shot);
    Board().newBall->Position({20, 12});
    Board().newBall->Get<Body>()->Velocity({0, 1});
    Play("until settled true\ncheck");
    // The goal starts at two and grows by one with each shot that snaps, so it is five after the
    // third. A higher number means that a shot was taken in more than once.
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 2 + shot) << shot;
  }
}

TEST_F(TurnTest, WithoutAFreeCellTheShotIsDiscarded) {
  // The grid is a single row of eleven cells, all of them taken. The shot still costs its move,
  // but the bubbles and the goal stay at eleven.
  Begin({"SIZE 11/1", "1 2 3 1 2 3 1 2 3 1 2"});
  Play("shoot 0 0\nuntil settled true\nexpect moves 8\nexpect goal [0, 11]");
  EXPECT_EQ(driver.Field("bubbles").AsList().size(), 11u);

  // The aim's search for where a shot would land gives up too, once every cell of the grid is taken.
  Ball& any = BallAt(0, 0);
  any.NotSorting = true;
  for (const Ref<Square>& cell : creatorBall::Instance->squares) {
    // One ball is entered in every free cell, which is enough to make the whole grid count as
    // taken.
    if (!cell->Busy()) cell->Busy(&any);
  }
  EXPECT_EQ(creatorBall::Instance->GetSquaresByPoint({0, 0}), nullptr);
}

TEST_F(TurnTest, ACarryReleasesTheBoardInAnyStatus) {
  Begin({"1 2"});
  GameEvent::GameStatus(GameState::Pause);
  // The carry takes hold of the board at once, even while the game is paused, and must let go of
  // it within 0.3 seconds. If the release depended on the status, waitForAnim would stay set.
  Board().boxSecond->Busy()->Get<bouncer>()->bounceTo({}, false);
  EXPECT_TRUE(Square::waitForAnim);
  driver.RunSeconds(0.3);
  EXPECT_FALSE(Square::waitForAnim);
}

TEST_F(TurnTest, TheWaitAfterAPopupEndsOnlyItself) {
  Begin({"1 2"});
  // A revive passes through WaitAfterClose and is back in play about a second later.
  GameEvent::GameStatus(GameState::Revive);
  Play("expect status \"WaitAfterClose\"\nwait 1.1\nexpect status \"Playing\"");
  GameEvent::GameStatus(GameState::WaitAfterClose);
  // The status changes while the wait is still running. When the wait runs out it must not put
  // Playing over BlockedGame.
  GameEvent::GameStatus(GameState::BlockedGame);
  Play("wait 2\nexpect status \"BlockedGame\"");
  EXPECT_EQ(std::pair(GameEvent::FailureHelp(0), GameEvent::FailureHelp(4)),
            std::pair(GameHelpType::Rocket, GameHelpType::Rainbow));
}

// As the end of the climber's walk does, when the finger was held through the walk and lifted at its end.
TEST_F(TurnTest, ATurnEndBegunBeforeAShotLeavesThatShotsTurnAlone) {
  Begin({"0 0 0 0 0 1"});
  // The ball is remembered before it is fired, so that the checks below can tell whether newBall
  // is still this very shot.
  Ref<Ball> shot = Board().boxCatapult->Busy();
  Play("press 0 3");
  driver.RunFrames(2);
  // The order matters: the turn end is begun while the finger is still down, and the release then
  // fires into it.
  Board().EndTurn();
  Play("release");
  ASSERT_TRUE(shot->launched);
  // Checked on each step until the ball component is disabled, which marks the landing. Up to then
  // the earlier turn end must neither drop the shot from newBall nor change the status from
  // BlockedGame.
  bool keptItsTurn = driver.RunUntil([&] {
    EXPECT_TRUE(Board().newBall == shot && GameEvent::GameStatus() == GameState::BlockedGame);
    return !shot->Enabled();
  });
  EXPECT_TRUE(keptItsTurn) << "the shot has not landed";
  EXPECT_EQ(Square::waitForAnimCount, 0) << "the earlier turn end should be over by the landing";
  // One move of nine is gone: the earlier turn end costs nothing of its own.
  Play("until settled true\nexpect moves 8");
}

TEST_F(TurnTest, APowerThatCannotFireLeavesNoMarker) {
  Begin({"ORDER 1", "1 0 0 0 0 11"});
  // Takes the power bubble's square away from it while the cell still holds the bubble, so the
  // power has no place to fire from.
  Ref<Square> cell = std::exchange(BallAt(0, 5).square, nullptr);
  Play("shoot 0.1 0\nwait 3\nexpect status \"Playing\"");
  EXPECT_FALSE(WaitForDestroyComponent::AnyExists());
}

// The two webs stand in row 4, at columns 2 and 8. The shot joins the pair of 1s in row 5 that
// touch the first web, and the three pop. The second web still has the 2 beside it and must stay.
TEST_F(TurnTest, ACobwebTearsWhenItsLastBubbleHasGone) {
  Begin({"ORDER 1", "2 0 0 0 0 0 0 0 0 0 3", "0", "0", "0", "0 0 50 0 0 0 0 0 50", "0 1 1 0 0 0 0 2"});
  EXPECT_EQ(Object::CountWithTag(kCenterTag), 2);
  Play("land 6 2\nuntil settled true\nwait 0.3");
  EXPECT_EQ(Object::CountWithTag(kCenterTag), 1);
}

TEST_F(TurnTest, BoostedShotsClearWhatTheirHintsPromise) {
  Begin({"2 2 2 4 4 4 1 1 2 2 2", "3 3 3 3 5 6 3 3 3 3", "1 1 1 1 4 0 4 1 1 1 1"});
  // The fire shot clears everything within two cells of where it lands, whatever the colour:
  // columns 3 to 7 in row 2, 3 to 6 in row 1 and 4 to 6 in row 0.
  Board().SetBoxCatapultPower(Powerups::FIRE, BoostType::None, false);
  Play(R"(land 2 5
          until settled true
          expect grid ["2 2 2 4 0 0 0 1 2 2 2", "3 3 3 0 0 0 0 3 3 3", "1 1 1 0 0 0 0 0 1 1 1"])");
  // The fire has emptied cell (0, 6). The colour ball lands there next to the 1 at column 7 and
  // clears it, though no other 1 touches it.
  Board().SetBoxCatapultPower(Powerups::NONE, BoostType::ColorBallBoost, false);
  Play(R"(land 0 6
          until settled true
          expect grid ["2 2 2 4 0 0 0 0 2 2 2", "3 3 3 0 0 0 0 3 3 3", "1 1 1 0 0 0 0 0 1 1 1"])");
}

TEST_F(TurnTest, RepeatedFailureEasesTheLevel) {
  Play("set Other.playerDifficultyLevel 10.0");
  Begin({"1 1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2", "3 3 3 3 3 3 3 3 3 3 3", "4 4 4 4 4 4 4 4 4 4",
         "5 5 5 5 5 5 5 5 5 5 5", "6 6 6 6 6 6 6 6 6 6"});
  int ghosts = 0;
  int water = 0;
  Json bubbles = driver.Field("bubbles");
  // Each bubble is listed with its row first and its kind third. Three rows of 11 and three of 10
  // make 63 bubbles, and 63 / 20 = 3.15 gives three ghosts. Kind 10 is counted in row 0 alone.
  for (const Json& bubble : bubbles.AsList()) {
    std::int64_t kind = bubble.AsList()[2].AsInt();
    ghosts += kind >= 23 && kind <= 28;
    water += kind == 10 && bubble.AsList()[0] == 0;
  }
  EXPECT_EQ(std::pair(ghosts, water), std::pair(3, 1)) << "a twentieth of 63 bubbles, and one in the top row";
}

// The two bubbles stand at opposite ends of the row, so the side the ghost is on tells which of
// them it has chosen. Destroying that one takes its target away in flight, and the other must
// survive.
TEST_F(TurnTest, AGhostWhoseTargetGoesReleasesTheBoardAndPopsNothingElse) {
  Begin({"ORDER 1", "2 0 0 0 0 0 0 0 0 0 3"});
  Instantiate(LevelEditorBase::THIS->items[kRedGhost].onDestroyEffect, Vec2{});
  Play("wait 0.9");
  // By now it is on its way, to one side or the other.
  bool isGoingLeft = Object::FindOfType<FlyGhost>()->Position().x < 0;
  BallAt(0, isGoingLeft ? 0 : 10).Self().Destroy();
  Play("wait 2\nuntil settled true");
  EXPECT_EQ(Square::waitForAnimCount, 0);
  EXPECT_FALSE(Object::FindOfType<FlyGhost>());
  EXPECT_TRUE(creatorBall::Instance->GetSquare(0, isGoingLeft ? 10 : 0).Busy());
}

// The angle between (0, -1) and (-1, 0) is 90 degrees, and half of it gives 45. Mirroring the hit
// from left to right changes the sign, and so does moving it from y = -5 to y = 5.
TEST(RoundTest, TheGridTurnsByHalfTheAngleOfTheHit) {
  EXPECT_NEAR(LockLevelRounded::TurnAngle({0, -5}, {0, -1}, {}), 0, 1e-3);
  EXPECT_NEAR(LockLevelRounded::TurnAngle({-1, -5}, {-1, 0}, {}), 45, 1e-3);
  EXPECT_NEAR(LockLevelRounded::TurnAngle({1, -5}, {1, 0}, {}), -45, 1e-3);
  EXPECT_NEAR(LockLevelRounded::TurnAngle({1, 5}, {1, 0}, {}), 45, 1e-3);
}

}  // namespace
}  // namespace popcove
