// The boss's phases and waves, and what the boss and the rocket meter do to the end of a level.
#include <algorithm>

#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "data/records/db.h"
#include "engine/save/prefs.h"
#include "engine/scene/scenes.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/boosters/rocket_meter.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/square.h"
#include "gameplay/modes/boss.h"
#include "gameplay/modes/boss_builder.h"
#include "support/play_test.h"

namespace popcove {
namespace {

constexpr int kRedGhost = 23;

class OpenLevelTest : public PlayTest {
 protected:
  void Enter(int bonusShape = 0) {
    Global::gBonusLevelShapeId = bonusShape;
    Play("launch game\nuntil settled true");
    GameEvent::OnStatus.Add({this, [this](GameState status) { statuses.push_back(status); }});
  }
  bool HasBeen(GameState status) const { return std::ranges::count(statuses, status) > 0; }

  static Boss& TheBoss() { return *creatorBall::Instance->boss; }
  static void ReleaseGhost() { Instantiate(LevelEditorBase::THIS->items[kRedGhost].onDestroyEffect, Vec2{}); }
  // The Boss level 20 of the map, whose boss the first ghost to land fells.
  void EnterBossLevelOfOneBlow() {
    Play("set Other.maxLevel 20\nset Other.openLevel 20");
    Enter();
    TheBoss().ghostDamage = creatorBossBall::BOSSHP;
  }
  void UntilTheLastBlow() {
    for (int i = 0; i < 60 && !TheBoss().Finished; ++i) Play("wait 0.05");
  }

  std::vector<GameState> statuses;
};

class BossTest : public OpenLevelTest {
 protected:
  BossTest() { Enter(9003); }

  void Strike(int damage) {
    TheBoss().ghostDamage = damage;
    ReleaseGhost();
    Play("wait 0.1\nuntil settled true\ncheck");
  }
};

TEST_F(BossTest, EntersOnePhaseAnAttackAndCountsAnExactThreshold) {
  EXPECT_EQ(TheBoss().ghostDamage, 13);
  EXPECT_EQ(LevelData::LimitAmount(), 26);
  for (auto [damage, phase] : {std::pair{19, 1}, {1, 2}, {60, 3}, {0, 4}, {1, 4}}) {
    Strike(damage);
    EXPECT_EQ(TheBoss().phase, phase) << "at " << LevelData::GetTargetCount();
  }
}

TEST_F(BossTest, AWaveOfNothingButGhostsIsBoundToItsCells) {
  // With most of the ghosts' cells counted as lost, the wave owes more ghosts than there is room for.
  std::ranges::replace_if(
      LevelData::map, [](int kind) { return kind >= kRedGhost; }, 1);
  Square& cell = creatorBall::Instance->GetSquare(0, 0);
  cell.Busy()->destroy();
  Play("wait 0.1");
  Strike(20);
  ASSERT_TRUE(cell.Busy());
  EXPECT_EQ(cell.Busy()->itemKind().prefab.Name(), "ghost");
  EXPECT_FALSE(cell.Busy()->nearBalls.empty());
}

TEST_F(BossTest, TheLastMoveCanWinWhileItsGhostsFly) {
  TheBoss().ghostDamage = creatorBossBall::BOSSHP;
  ReleaseGhost();
  Play("wait 0.4");
  LevelData::LimitAmount(0);
  Play("wait 0.9");
  // This one arrives while the boss is dying.
  ReleaseGhost();
  Play("wait 5");
  Play("expect popups [\"WinPanelBonus\"]");
  EXPECT_EQ(statuses, std::vector{GameState::WinProccess});
  Play(R"(expect popups ["WinPanelBonus"])");
  EXPECT_EQ(LevelData::GetTargetCount(), creatorBossBall::BOSSHP);
}

// What the bonus level gives is decided as the boss falls, not once the fall has been shown.
TEST_F(BossTest, ABonusLevelsGoldIsOwedFromTheFrameTheBossFalls) {
  std::string owedAtTheWin;
  GameEvent::OnStatus.Add({this, [&owedAtTheWin](GameState status) {
                             if (status == GameState::WinProccess) owedAtTheWin = Prefs::GetString("OwedRewards");
                           }});
  TheBoss().ghostDamage = creatorBossBall::BOSSHP;
  ReleaseGhost();
  UntilTheLastBlow();
  Play("wait 0.1");
  ASSERT_FALSE(GameEvent::HasWon()) << "the boss is still to fall";
  EXPECT_NE(Prefs::GetString("OwedRewards").find("BonusLevel"), std::string::npos) << "a kill now would lose the gold";
  Play("wait 3\nexpect popups [\"WinPanelBonus\"]");
  EXPECT_NE(owedAtTheWin.find("BonusLevel"), std::string::npos);
  Play("expect-event Level_End {\"LevelId\": 9003, \"isBonusLevel\": true}\nnot expect-event Level_End");
}

// A Boss level of the map is won as its boss falls: a kill while the fall is shown keeps the win, and there is nothing
// left to pause or quit.
TEST_F(OpenLevelTest, ABossLevelIsStoredAsWonAsItsBossFalls) {
  EnterBossLevelOfOneBlow();
  ReleaseGhost();
  UntilTheLastBlow();
  Play("wait 0.1");
  ASSERT_FALSE(GameEvent::HasWon()) << "the boss is still to fall";
  EXPECT_TRUE(creatorBall::Instance->Won());
  EXPECT_EQ(DB::Other_->MaxLevel(), 21);
  Play("back\nwait 0.2\nexpect popups []\nuntil status \"WinMenu\"\ncheck");
}

// The last blow decides it, though a ghost still in the air keeps the boss on its feet until it lands.
TEST_F(OpenLevelTest, ABossLevelIsWonByItsLastBlowWithGhostsStillInTheAir) {
  EnterBossLevelOfOneBlow();
  ReleaseGhost();
  Play("wait 0.1");
  ReleaseGhost();
  UntilTheLastBlow();
  ASSERT_GT(creatorBossBall::flyGhostCount, 0) << "the second ghost has landed already";
  EXPECT_TRUE(creatorBall::Instance->Won());
  EXPECT_EQ(DB::Other_->MaxLevel(), 21);
  Play("until status \"WinMenu\"\ncheck");
}

TEST_F(BossTest, TheHealthBarNeverCountsPastTheWhole) {
  Strike(creatorBossBall::BOSSHP - 4);
  TheBoss().ghostDamage = 13;
  ReleaseGhost();
  Play("wait 1.5");
  ASSERT_GT(LevelData::GetTargetCount(), creatorBossBall::BOSSHP);
  std::string whole = std::to_string(creatorBossBall::BOSSHP);
  Play("expect texts \"" + whole + "/" + whole + "\"");
}

TEST_F(BossTest, ABonusLevelLostOnMovesEndsWithItsOwnPanel) {
  LevelData::LimitAmount(0);
  Play("wait 3\nexpect popups [\"WinPanelBonus\"]");
  EXPECT_TRUE(HasBeen(GameState::OutOfMoves));
  EXPECT_FALSE(Global::gBonusLevelSucc);
}

TEST_F(OpenLevelTest, ABonusShapeWithoutARowKeepsTheDefaults) {
  Enter(9003);
  Global::lsLevelCfgBonusDatas.clear();
  Scenes::Load("game");
  Play("wait 0.5\nuntil settled true");
  EXPECT_EQ(creatorBall::Instance->boss->ghostDamage, 10);
}

class MeterTest : public OpenLevelTest {
 protected:
  MeterTest() { Enter(); }

  static void Fill() {
    // More than it takes, so that steps are still waiting when it is full.
    for (int i = 0; i < creatorBall::Instance->totalBallCount + 10; ++i) {
      mainscript::Instance->collectBubbles->ShowFlyEffect(Vec2{}, 0);
    }
  }
};

TEST_F(MeterTest, FillingOnTheLastMoveGivesOneMoveAndOneRocket) {
  Fill();
  Play("wait 0.5");
  LevelData::LimitAmount(0);
  Play("wait 4\nexpect status \"Playing\"\nexpect moves 1\nnot tap CancelButton");
  EXPECT_TRUE(HasBeen(GameState::OutOfMoves));
  EXPECT_EQ(mainscript::Instance->lauchingBall->PowerUp(), Powerups::LASER);
  EXPECT_EQ(Global::ItemRocket, 1);
  EXPECT_EQ(mainscript::Instance->collectBubbles->collectNum, 0);
}

TEST_F(MeterTest, FillingOnTheWinningShotLeavesTheWinAlone) {
  Fill();
  LevelData::LimitAmount(0);
  GameEvent::GameStatus(GameState::WinProccess);
  Play("wait 1.2\nexpect moves 0\nuntil status \"WinMenu\"");
  EXPECT_FALSE(HasBeen(GameState::Playing));
  EXPECT_EQ(Global::ItemRocket, 0);
}

TEST(RocketMeter, TakesAThirdOfTheBoardWithinBounds) {
  EXPECT_EQ(CollectBubbles::FullCount(2, 40), 42);
  EXPECT_EQ(CollectBubbles::FullCount(3, 40), 30);
  EXPECT_EQ(CollectBubbles::FullCount(5, 122), 40);
  EXPECT_EQ(CollectBubbles::FullCount(5, 200), 60);
}

}  // namespace
}  // namespace popcove
