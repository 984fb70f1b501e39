// The panels' cases that need a hand inside the game. The paths that a finger alone can take are scenarios.
#include <limits>
#include <map>

#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "core/scenes/startup_tables.h"
#include "data/records/db.h"
#include "engine/save/prefs.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/level/level_data.h"
#include "support/play_test.h"
#include "ui/panels/buy_life_panel.h"
#include "ui/panels/help_items.h"
#include "ui/panels/item_shop_panel.h"
#include "ui/panels/random_item_dialog.h"
#include "ui/panels/start_panel.h"
#include "ui/panels/win_panel_bonus.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

class PanelsTest : public PlayTest {
 protected:
  PanelsTest() : PlayTest(ShortLevels()) {}

  // Static because its result is handed to the base constructor, when no member of this class
  // exists yet.
  static playtest::Options ShortLevels() {
    playtest::Options options;
    options.overlay = POPCOVE_SCENARIOS "/panels/short_levels";
    return options;
  }

  // Both settings take the same number, so the level entered is also the furthest one reached. A
  // test that needs an old level raises MaxLevel afterwards.
  void Enter(int level) {
    Play(fmt::format("set Other.maxLevel {0}\nset Other.openLevel {0}\nlaunch game\nuntil settled true", level));
  }
  // Out of reach of any score, so that the stars are those given.
  void WinWith(int stars) {
    LevelData::star1 = LevelData::star2 = LevelData::star3 = std::numeric_limits<int>::max();
    creatorBall::Instance->stars = stars;
    // Called with a state, GameStatus sets it, and called with none it reads it. Setting the win
    // state directly skips the play, and the stars must be in place before it because the win
    // panel works from them.
    GameEvent::GameStatus(GameState::WinProccess);
    Play("until popups \"WinPanel\"\nwait 4");
  }
  static int Held(MyItemType item) { return DB::User_->getItem(item); }
};

TEST_F(PanelsTest, AWorseReplayKeepsTheBestStars) {
  Enter(6);
  // Recorded after entering, as if the level had been won with two stars before. Winning with one
  // must neither lower the record nor change the stars held.
  DB::Level_->SetLevelInfo(6, LevelInfo{.starCount = 2});
  WinWith(1);
  EXPECT_EQ(DB::Level_->GetLevelInfo(6)->starCount, 2);
  EXPECT_EQ(Held(MyItemType::Star), 2);
}

TEST_F(PanelsTest, ABetterReplayOfAnOldLevelPaysTheDifferenceAndLeavesTheMapAlone) {
  Enter(6);
  // With level 9 reached, level 6 is an old one, and winning it must not make the map move on or
  // start the next level by itself.
  DB::Other_->MaxLevel(9);
  DB::Level_->SetLevelInfo(6, LevelInfo{.starCount = 1});
  WinWith(3);
  Play("back");
  // One star was recorded and three are won, so two are added. Paying all three again would give
  // four.
  EXPECT_EQ(Held(MyItemType::Star), 3);
  EXPECT_EQ(Global::StartLevelType, GameStartType::Start);
  EXPECT_FALSE(DB::Level_->isNeedAutoPlay);
}

TEST_F(PanelsTest, TheSecondCountedWinOffersGoldForAVideo) {
  Enter(7);
  WinWith(3);
  // The first win must not show the offer. Going on with Next matters too, since the second win
  // has to follow in the same run of the game.
  Play("not expect texts \"+100\"\ntap Next");
  EXPECT_EQ(Global::StartLevelType, GameStartType::Next);
  Play("until scene \"main\"");
  GUIManager::changeScene(SceneTypes::game);
  Play("until settled true");
  WinWith(3);
  // The 400 is the 300 gold that a player starts with plus the 100 of the offer. Next stays on the
  // panel beside it, so the video can be declined.
  Play(R"(expect buttons "Next"
          tap +100
          until scene "main"
          expect User.items.Gold 400
          expect-event Gold_Get {"GetType": "levelSuccEnd", "isAd": "True"})");
}

TEST_F(PanelsTest, ABonusLevelPaysOnceByItsGoalCount) {
  Enter(16);
  // The shape id and the counts must be set before the panel is opened, since it reports 1001 as
  // the level and pays by the 37 collected.
  Global::gBonusLevelShapeId = 1001;
  LevelData::SetTotalTargetCount(100);
  LevelData::SetTargetCount(37);
  GUIManager::addPop<WinPanelBonus>();
  Play("wait 1");
  // The reward is written down as owed while the panel is still open, so gold not yet paid out
  // survives the end of the program. Once it is paid the list is empty again, as the last check
  // shows.
  EXPECT_NE(Prefs::GetString("OwedRewards").find("BonusLevel"), std::string::npos) << "a kill would lose the gold";
  Play(R"(expect-event Level_End {"LevelId": 1001, "ModeType": "", "isBonusLevel": true}
          back
          wait 0.1
          back)");
  EXPECT_EQ(Global::StartLevelType, GameStartType::Bonus);
  Play("until scene \"main\"");
  // The gold may vary between 74, twice the 37 collected, and 93, two and a half times it rounded
  // up. The second back key must not pay again: two payments would come to at least 148 and break
  // the upper limit.
  EXPECT_GE(Held(MyItemType::Gold), 300 + 74);
  EXPECT_LE(Held(MyItemType::Gold), 300 + 93);
  EXPECT_EQ(Prefs::GetString("OwedRewards"), "[]");
}

TEST_F(PanelsTest, QuittingABonusLevelEndsItAsWon) {
  Enter(16);
  // Taken from the table so that the shape exists; it has to be set before the scene changes,
  // because the game scene then opens as that bonus level.
  Global::gBonusLevelShapeId = Global::lsLevelCfgBonusDatas.front().shape;
  GUIManager::changeScene(SceneTypes::game);
  Play(R"(wait 3
          until settled true
          back
          wait 0.5
          tap Home
          wait 0.5
          expect texts "Are you sure to quit the bonus level?"
          tap Yes
          until popups ["WinPanelBonus"])");
}

TEST_F(PanelsTest, HelpItemsThatArriveAfterTheWinDoNotResumePlay) {
  Enter(6);
  // The list has to be filled before the state changes to ShowHelp, which hands out what is in it.
  GameEvent::lsGameHelpType = {GameHelpType::Step};
  GameEvent::GameStatus(GameState::ShowHelp);
  // The wait ends while the help items are still on their way, so the win comes in between. Their
  // arrival must not put the state back to play, or the win would be lost.
  Play("wait 0.8");
  GameEvent::GameStatus(GameState::WinProccess);
  Play("until popups []");
  EXPECT_EQ(GameEvent::GameStatus(), GameState::WinProccess);
}

TEST_F(PanelsTest, TheItemShopSellsOnlyWhatCanBePaidFor) {
  Enter(16);
  int bombsWhenTold = 0;
  // The count is taken inside the action, so it tells what is held at the moment the buyer is told
  // and not what is held once the panel has gone.
  Action onBought = Unowned([&bombsWhenTold] { bombsWhenTold = Held(MyItemType::Bomb); });
  GUIManager::addPop<ItemShopPanel>().SetItemType(MyItemType::Bomb, onBought);
  Play(R"(wait 0.5
          tap 300
          until popups []
          expect-event Item_Buy {"LevelId": 16, "ItemType": "Bomb"})");
  EXPECT_EQ(bombsWhenTold, 3);

  // The first sale has used up the gold, so the same tap must now sell nothing: the shop stays
  // open with the gift offer over it, and the gold stays at 0 instead of going below it.
  GUIManager::addPop<ItemShopPanel>().SetItemType(MyItemType::Bomb, nullptr);
  Play(R"(wait 0.5
          tap 300
          expect popups ["ItemShopPanel", "GiftPop"])");  // the shortage's first offer past level 15
  EXPECT_EQ(Held(MyItemType::Bomb), 6);
  EXPECT_EQ(Held(MyItemType::Gold), 0);
}

TEST_F(PanelsTest, TheRandomItemOfferComesTwiceInARunAndNeverSoonAfterItself) {
  Enter(16);
  EXPECT_FALSE(RandomItemDialog::CanShow());
  // Without a lost game before it there is no offer at all, as the check above shows, so the flag
  // has to be set before the first round.
  RandomItemDialog::isLastGameFail = true;
  auto declineThenMoveOn = [this] {
    ASSERT_TRUE(RandomItemDialog::CanShow());
    GUIManager::addPop<RandomItemDialog>();
    Play("wait 0.5\nback");
    ++mainscript::Instance->currentLevel;
    // After an offer the next five starts are refused, and each one is counted by
    // LevelAccumulation after the check. Only the fifth count makes the next offer possible, which
    // the second round's first assertion relies on.
    for (int start = 0; start < 5; ++start) {
      EXPECT_FALSE(RandomItemDialog::CanShow());
      RandomItemDialog::LevelAccumulation();
    }
  };
  declineThenMoveOn();
  declineThenMoveOn();
  // Five starts have been counted again, so the distance no longer stands in the way. What refuses
  // now is the limit of two offers in a run.
  EXPECT_FALSE(RandomItemDialog::CanShow());
}

TEST_F(PanelsTest, AStartPanelWithoutALevelClosesAndLeavesTheMapBe) {
  Play("launch main\nwait 3");
  // No level is given to the panel, so it has to close by itself, without reporting a level as
  // quit and without starting a change of scene.
  GUIManager::addPop<StartPanel>();
  Play("wait 0.1\nnot expect popups \"StartPanel\"\nnot expect-event Level_Quit");
  EXPECT_FALSE(GUIManager::IsChangingScene());
}

// The broken heart beside "Level failed!" is the life that the level cost; one entered straight from the win panel of
// the level before cost none, and its restart, which spends one, does.
TEST_F(PanelsTest, AFailedLevelShowsTheLostLifeOnlyWhenItCostOne) {
  auto lose = [this] {
    // No shots left is the shortest way to lose. The way back to the start panel leads through the
    // failed panel, whose Close has to be tapped.
    LevelData::LimitAmount(0);
    Play("until popups [\"PreFailedPanel\"]\nwait 2.5\ntap Close\nuntil popups [\"StartPanel\"]\nwait 0.5");
    return Object::FindOfType<StartPanel>()->lifeLost->ActiveInHierarchy();
  };
  Enter(3);
  WinWith(3);
  // Next leads straight into level 4 without a life being spent, so losing it must not show the
  // heart. The restart below spends one, and the same loss then does.
  Play("tap Next\nuntil level 4\nuntil settled true");
  EXPECT_FALSE(lose());
  Play("tap Restart\nuntil scene \"game\"\nuntil settled true");
  EXPECT_TRUE(lose());
}

// On the map the top bar shows the gold already; a second counter just under it only repeated it.
TEST_F(PanelsTest, TheBuyLivesPanelCountsTheGoldOnlyWhereNothingElseDoes) {
  // With no life left, tapping the level opens the panel that sells lives instead of the start
  // panel.
  Play(
      "set User.items.Energy 0\nset Other.maxLevel 6\nset Other.openLevel 6\nlaunch main\nuntil buttons \"6\"\n"
      "wait 2\ntap 6\nuntil popups [\"BuyLifePanel\"]");
  EXPECT_FALSE(Object::FindOfType<BuyLifePanel>()->purse->ActiveInHierarchy());
  Play("tap Close\nuntil popups []");
  // One life is needed to get into the level, where the same panel is then opened by hand and must
  // show its own counter.
  DB::User_->changeItem(MyItemType::Energy, 1);
  Play("until buttons \"6\"\nwait 1\ntap 6\nuntil popups [\"StartPanel\"]\nwait 0.5\ntap Play\nuntil settled true");
  GUIManager::addPop<BuyLifePanel>();
  Play("wait 0.5");
  EXPECT_TRUE(Object::FindOfType<BuyLifePanel>()->purse->ActiveInHierarchy());
}

using HelpItemTableTest = PlayTest;

// A second power would replace the first in the launcher, and a level with free items never hands help items out.
TEST_F(HelpItemTableTest, NoLevelOffersItemsThatWouldBeWasted) {
  Play("launch\nwait 0.1");
  for (const LevelCfgData& row : Global::lsLevelCfgDatas) {
    if (row.isHelp == 0) continue;
    std::vector<GameHelpType> items = ParseHelpItems(row.helpItems);
    EXPECT_FALSE(items.empty()) << row.level;
    // Step items may be repeated freely, and at most one item of another kind may join them: two
    // Steps and one other give 3 - 2 = 1, which passes. std::ssize keeps the subtraction signed.
    EXPECT_LE(std::ssize(items) - std::ranges::count(items, GameHelpType::Step), 1) << row.level;
    EXPECT_FALSE(GlobalMaster::GetFreeMyItemTypes(row.level)) << row.level;
  }
}

using LevelTableTest = PlayTest;

// The start panel's goal and the analytics' mode both go by the table's number, the banner by the level's file.
TEST_F(LevelTableTest, EveryLevelIsNamedAndShownByTheGoalOfItsFile) {
  Play("launch\nwait 0.1");
  const std::map<TargetType, std::string> modes = {{TargetType::Top, "PopAll"},
                                                   {TargetType::RescuePets, "Rescue"},
                                                   {TargetType::Round, "Spin"},
                                                   {TargetType::Boss, "Boss"},
                                                   {TargetType::Climb, "Climb"}};
  // An empty table would let the loop below pass without checking a single level.
  ASSERT_FALSE(Global::lsLevelCfgDatas.empty());
  for (const LevelCfgData& row : Global::lsLevelCfgDatas) {
    TargetType goal = LevelData::GetTargetOnLevel(row.level);
    // Cleared for each row, so that a level which sets no mode cannot pass with the one left by
    // the level before.
    LevelData::ModeType.clear();
    LevelData::GetActualLevel(row.level);
    // map::at throws for a goal that has no entry, so a new goal fails here until its mode is
    // added to the map above.
    EXPECT_EQ(LevelData::ModeType, modes.at(goal)) << row.level;
    EXPECT_EQ(GoalOfTableTarget(row.target), goal) << row.level;
  }
}

}  // namespace
}  // namespace popcove
