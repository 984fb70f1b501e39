// The island's rules, store and screens, with the shipped tables.
#include "core/media/lang.h"
#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/app/app.h"
#include "engine/save/prefs.h"
#include "homeland/config/data_cfg_homeland.h"
#include "homeland/island/building_hole.h"
#include "homeland/island/defence_log.h"
#include "homeland/island/game_island.h"
#include "homeland/island/island_rules.h"
#include "homeland/island/island_store.h"
#include "homeland/island/island_view.h"
#include "homeland/island/raid_visit.h"
#include "support/play_test.h"

namespace popcove {
namespace {

using enum IslandBuildingState;
using Rules = DataManagerIsland;

// Each test starts on the main screen with the island still closed, so it can prepare gold,
// shields or a save before OpenIsland.
class IslandTest : public PlayTest {
 protected:
  IslandTest() { Play("launch main\nuntil buttons \"Island\""); }

  void OpenIsland() { Play("tap ButtonIsland\nuntil buttons \"Log\""); }
  static Homeland::UserData& Player() { return *DBIsland::ins().getUserData(); }
  // Looked up anew on each call. Once an island is completed this is the next one, so a test that
  // still needs the old island keeps its own reference to it.
  static IslandData& Home() { return *DBIsland::ins().getNewestIslandData(); }
  // The gold belongs to the main player record; the island's own data holds the same amount as
  // Coin.
  static int Gold() { return DB::User_->getItem(MyItemType::Gold); }
  static void Gold(int count) { DB::User_->setItem(MyItemType::Gold, count); }
};

// Checks the tables against each other and against the prefabs, island by island, so a new island
// has to bring its attack rewards, one default building, a view and the plots that its buildings
// name.
TEST_F(IslandTest, EveryIslandCanBeBuiltUpAndRaided) {
  ASSERT_GE(Rules::islandMax(), 5);
  for (int island = 1; island <= Rules::islandMax(); ++island) {
    SCOPED_TRACE(island);
    ASSERT_TRUE(Rules::getIslandCfg(island));
    EXPECT_TRUE(DataCfgHomeland::cf_island_rewardAttackDic().Contains(island));
    EXPECT_EQ(Rules::getIslandDefaultBuildings(island).size(), 1u);
    Object* view = Instantiate(Template(fmt::format("Prefabs/Island{}", island)));
    ASSERT_TRUE(view);
    for (const auto& [id, cfg] : *Rules::getIslandBuildings(island)) {
      EXPECT_TRUE(view->FindChild(fmt::format("pos/p{}", cfg.pos)));
      // There is one price for each level, so a cost list must be exactly as long as the level
      // range, for upgrades and for repairs alike.
      EXPECT_EQ(std::ssize(Rules::getBuildingCostArr(cfg, Normal)), cfg.maxLv);
      EXPECT_EQ(std::ssize(Rules::getBuildingCostArr(cfg, Damage)), cfg.maxDamageLv);
      // Checked for the top level only; the pictures of the lower levels are not looked up here.
      EXPECT_TRUE(Template(fmt::format("Buildings/{}/{}_{}", island, id, cfg.maxLv)).Exists());
    }
    view->Active(false);
  }
}

TEST_F(IslandTest, NeighboursAreNearThePlayersIslandAndHaveSomethingToAttack) {
  for (int own = 1; own <= Rules::islandMax(); ++own) {
    // Adding an island makes it the newest, and the neighbours are drawn around that one. The
    // first island is there from the start.
    if (own > 1) DBIsland::ins().addNewIslandData(own);
    // The draw is random, so the rules are checked on a hundred neighbours for each island.
    for (int draw = 0; draw < 100; ++draw) {
      std::shared_ptr<Homeland::UserData> owner;
      const std::shared_ptr<IslandData> island = Rules::getRobotIslandData(owner);
      ASSERT_LE(std::abs(island->islandId - own), 1);
      for (const IslandBuildingData& building : island->buildingDatas)
        ASSERT_LE(building.level, Rules::getBuildingMaxLevel(island->islandId, building.id, Normal));
      std::vector<IslandBuildingData> targets;
      island->canAttackedBuildings(targets);
      // An attack needs at least one building that can be hit.
      ASSERT_FALSE(targets.empty());
    }
  }
}

TEST_F(IslandTest, OffersFollowTheBuildingsState) {
  const cf_island_building cfg{
      .buildingId = 7, .maxLv = 2, .upgradeCosts = "10|100", .maxDamageLv = 2, .recoverCosts = "50|80"};
  using enum BuildingOffer::Kind;
  struct Case {
    std::vector<IslandBuildingData> standing;
    BuildingOffer::Kind kind;
    int price;
    int level;
  };
  // An empty plot costs the first upgrade price, 10, and a building at level 1 the second, 100. At
  // the top level nothing is offered. Damage of level 2 costs the second recovery price, 80, and
  // the repaired building keeps its level 2.
  for (const Case& c : std::vector<Case>{{{}, Build, 10, 1},
                                         {{{7, 1}}, Upgrade, 100, 2},
                                         {{{7, 2}}, None, 0, 0},
                                         {{{7, 2, 2, Damage}}, Repair, 80, 2}}) {
    IslandData island;
    island.buildingDatas = c.standing;
    const BuildingOffer offer = Rules::OfferFor(island, cfg);
    EXPECT_EQ(std::tuple(offer.kind, offer.price, offer.result.level), std::tuple(c.kind, c.price, c.level));
  }
}

TEST_F(IslandTest, NothingIsBuiltUnlessItIsPaidFor) {
  const BuildingOffer offer = Rules::OfferFor(Home(), *Rules::getBuildingCfg(1, 1));
  // Holding exactly the price is not enough: the player must own more than that. A refused offer
  // takes no gold and leaves the building at level 1.
  for (int gold : {offer.price - 1, offer.price}) {
    Gold(gold);
    EXPECT_FALSE(Rules::TakeOffer(offer, Player(), Home()));
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Home().findBuildingData(1)->level, 1);
  }
}

TEST_F(IslandTest, ButtonsFollowTheGoldWhileTheyAreOnScreen) {
  const int price = Rules::OfferFor(Home(), *Rules::getBuildingCfg(1, 1)).price;
  Gold(price);
  OpenIsland();
  // The same strict limit as in TakeOffer: at exactly the price the button does not react.
  Play("not tap p1/buildBtn");
  // The gold is changed while the island is open, so the button has to notice it without the
  // screen being opened again.
  Gold(price + 1);
  Play("tap p1/buildBtn\nuntil buttons \"Upgrade\"");
  // Now the building's panel is open, and its button must go dead as soon as the gold no longer
  // suffices.
  Gold(price - 1);
  Play("not tap Panel/Build\ncheck");
}

// Gold and Coin are two records of one amount, and a change to either must reach the other without
// coming back as a second change: 300 + 50 - 20 = 330. Spending 331 is one more than there is, so
// it is refused and alters nothing.
TEST_F(IslandTest, ChangesAreMirroredOnceInEachDirection) {
  EXPECT_EQ(Player().getItem(ItemType::Coin), 300);
  DB::User_->changeItem(MyItemType::Gold, 50);
  EXPECT_TRUE(Player().changeItem(ItemType::Coin, -20, true));
  EXPECT_FALSE(Player().changeItem(ItemType::Coin, -331, true));
  DB::User_->changeItem(MyItemType::Shield, 2);
  EXPECT_EQ(Gold(), 330);
  // The whole saved text is compared, with its field names and their order, so a change to the
  // saved form shows up here.
  EXPECT_EQ(Prefs::GetString(DBIsland::KEY_ISLAND),
            R"({"userData":{"name":"self","items":{"Coin":330,"Shield":2}},"islandDataDic":{"s1":{"buildingDatas":)"
            R"([{"id":1,"level":1,"levelDamage":0,"state":1}],"islandId":1,"playerName":"self"}}})");
}

// Each parameter is a save with a gap at a different depth: no items, no island, or an island
// without buildings.
class IslandDamagedSaveTest : public IslandTest, public testing::WithParamInterface<const char*> {};

TEST_P(IslandDamagedSaveTest, WhatIsMissingStartsAfresh) {
  // The main screen is already running at this point. The test works because the island's data is
  // read from the save no earlier than the island is opened.
  Prefs::SetString(DBIsland::KEY_ISLAND, GetParam());
  Prefs::SetString(GDataIslandDefense::KEY_GDATADEFENSE, "{}");
  OpenIsland();
  Play("expect texts \"Island: 1\"\nexpect texts \"Coin:300\"\nexpect texts \"+1\"\ncheck");
}

INSTANTIATE_TEST_SUITE_P(Saves, IslandDamagedSaveTest,
                         testing::Values(R"({"userData":{"items":null}})", R"({"islandDataDic":{"s1":null}})",
                                         R"({"userData":{},"islandDataDic":{"s1":{"islandId":1}}})"),
                         [](const auto& info) { return std::to_string(info.index); });

// Built on its plot, if it is not yet, and raised to that level.
void Stand(IslandData& island, int buildingId, int level) {
  island.setBuildingDataState(buildingId, Normal, 1);
  island.setBuildingDataState(buildingId, Normal, level);
}

// Every plot built on and every building at its top level.
void FinishEveryBuilding(IslandData& island) {
  for (const auto& [id, cfg] : *Rules::getIslandBuildings(island.islandId)) Stand(island, id, cfg.maxLv);
}

// The island is checked in three stages: one building at the top with the other plots empty, all
// at the top but one, and all at the top. Only the last moves the player on.
TEST_F(IslandTest, AnIslandWithAnEmptyPlotIsNotComplete) {
  IslandData& first = Home();
  Stand(first, 1, Rules::getBuildingMaxLevel(1, 1, Normal));
  DBIsland::ins().islandCheckUpgrade();
  EXPECT_EQ(Home().islandId, 1);

  FinishEveryBuilding(first);
  // Sets building 2 back to one level below its top.
  Stand(first, 2, Rules::getBuildingMaxLevel(1, 2, Normal) - 1);
  DBIsland::ins().islandCheckUpgrade();
  EXPECT_EQ(Home().islandId, 1);

  Stand(first, 2, Rules::getBuildingMaxLevel(1, 2, Normal));
  DBIsland::ins().islandCheckUpgrade();
  EXPECT_EQ(Home().islandId, 2);
  // The reward has been paid once, and the two checks that came too early paid nothing.
  EXPECT_EQ(Gold(), 300 + Rules::getIslandCfg(1)->reward);
}

TEST_F(IslandTest, TheBackKeyLeavesTheCelebrationForTheNewIslandWithTheRewardKept) {
  OpenIsland();
  FinishEveryBuilding(Home());
  // The celebration must come although a building of the finished island has been damaged.
  Home().setBuildingDataState(1, Damage, 1);
  // The back key stands in for the OK button: the popup closes, the old island goes, and the
  // reward is neither lost nor paid twice.
  Play("until buttons \"OK\"\nback\nwait 4\nexpect popups []\nnot expect texts \"Island: 1\"");
  EXPECT_EQ(Gold(), 300 + Rules::getIslandCfg(1)->reward);
}

TEST_F(IslandTest, TheLastIslandLeadsNowhereAndPaysNothing) {
  // The last island is complete, but with no island after it the check must neither add one nor
  // pay its reward.
  FinishEveryBuilding(*DBIsland::ins().addNewIslandData(Rules::islandMax()));
  DBIsland::ins().islandCheckUpgrade();
  EXPECT_EQ(Home().islandId, Rules::islandMax());
  EXPECT_EQ(Gold(), 300);
}

TEST_F(IslandTest, QuickTapsDigAHoleOnceAndTheWinningsAreCreditedOnce) {
  OpenIsland();
  GameIsland::ins->showIsland(IslandMode::Steal);
  Play("wait 0.2");
  const Vec2 hole = Object::FindOfType<IslandBuildingHole>()->Position();
  // The first tap starts the digging and the other two hit the same spot right after it. They must
  // not use up further digs or open anything.
  for (int tap = 0; tap < 3; ++tap) Play(fmt::format("shoot {} {}", hole.x, hole.y));
  Play("wait 3\nexpect popups []");
  EXPECT_EQ(Object::FindAllOfType<IslandBuildingHole>().size(), 3u);

  Play("tap findBtn\ntap findBtn\nuntil popups [\"SlotGame\"]");
  // Without this the next check would also pass if nothing had been won.
  EXPECT_GT(Gold(), 300);
  // The button was tapped twice, yet the gold has grown by the visit's winnings just once.
  EXPECT_EQ(Gold(), 300 + GDataIslandAttack::ins().getItem(ItemType::Coin));
}

TEST_F(IslandTest, AStealWithNowhereToDigEnds) {
  GDataIslandAttack& visit = GDataIslandAttack::ins();
  int ends = 0;
  visit.reset(IslandMode::Steal, 3);
  visit.onAttackStealEnd.Add(Unowned([&ends] { ++ends; }));
  Object& stage = Object::Create("Stage");
  Island* view =
      Island::create(stage, std::make_shared<Homeland::UserData>(), std::make_shared<IslandData>(1), IslandMode::Steal);
  // Takes the digging places out of the view, so that the steal finds none.
  for (Object* position : view->Self().FindChild("stealPos")->Children()) position->Parent(&stage);
  // The view reports the lack of holes, and the visit must still end, exactly once, or the player
  // would be left on an island with nothing to do.
  Play("wait 5\nexpect-error hole count not enough: 0");
  EXPECT_EQ(ends, 1);
}

TEST(OfflineRaidsTest, TheirNumberFollowsTheAbsence) {
  const DateTime back(2025, 3, 10, 12);
  // A negative number of hours puts the departure after the return, as when the clock was set
  // back, and brings no raid. The number grows ever more slowly with the absence, from 3 after two
  // hours to 8 after six and 11 after 26, and reaches 99 after 3000 days.
  for (auto [hours, raids] : {std::pair{-5.0, 0}, {0.4, 0}, {2, 3}, {6, 8}, {24 + 2, 11}, {24 * 3000, 99}}) {
    const std::vector<DateTime> times = GDataIslandDefense::RaidTimes(back.AddHours(-hours), back);
    EXPECT_EQ(std::ssize(times), raids) << hours;
    // The newest raid comes first, so the list is sorted when it is read from the back.
    EXPECT_TRUE(std::is_sorted(times.rbegin(), times.rend())) << hours;
    // The last entry is the oldest, so this one check keeps all raids within the last 13 days,
    // however long the absence was.
    EXPECT_TRUE(times.empty() || times.back() > back.AddDays(-13)) << hours;
  }
}

// 06:00 at four hours behind is 10:00 in universal time, two hours before the present moment,
// 12:00.
TEST_F(IslandTest, TheTimeAwayIsKeptAsAMomentWithItsOffsetFromUniversalTime) {
  // Two hours ago, written in a zone four hours behind this one.
  Prefs::SetString(GDataIslandDefense::KEY_GDATADEFENSE, R"({"offlineTime":"2025-03-10T06:00:00-04:00"})");
  Gold(1000);
  OpenIsland();
  // Six hours, had the offset been ignored, would have brought eight.
  const std::size_t raids = GDataIslandDefense::ins().readRecords().size();
  EXPECT_GE(raids, 1u);
  EXPECT_LE(raids, 3u);
  // Opening the island moves the saved time on to the present, written in universal time, so the
  // next absence is measured from here.
  EXPECT_EQ(Prefs::GetString(GDataIslandDefense::KEY_GDATADEFENSE), R"({"offlineTime":"2025-03-10T12:00:00+00:00"})");
}

TEST_F(IslandTest, ShieldsGoFirstAndThePoorAreNotRobbed) {
  Gold(99);
  DB::User_->changeItem(MyItemType::Shield, 3);
  OpenIsland();
  // Thirty days away, far more than it takes to use up three shields.
  Play("pause 2592000\ncheck");
  std::vector<IslandDefenseType> newestFirst;
  for (const IslandDefenseRecord& record : GDataIslandDefense::ins().readRecords()) newestFirst.push_back(record.type);
  using enum IslandDefenseType;
  // Read from the back: the three oldest raids each met a shield and the two later ones got
  // through as attacks. None is a theft, because 99 gold is too little to be robbed, and the gold
  // stays as it was.
  EXPECT_EQ(newestFirst, (std::vector{Attacked, Attacked, Defensive, Defensive, Defensive}));
  EXPECT_EQ(Gold(), 99);
  Play("pause 1");
  // One second away brings no new raid, and the records already read do not come back.
  EXPECT_TRUE(GDataIslandDefense::ins().readRecords().empty());
}

TEST_F(IslandTest, TheLogIsDrawnAtHalfRateWhileItScrollsSlowlyAndInFullOnceItHasGone) {
  Gold(1000);
  OpenIsland();
  // A day away fills the log, so that there is something to scroll.
  Play("pause 86400\nwait 1\ntap logBtn\nuntil popups [\"IslandAttackLog\"]\nwait 1");
  const Vec2 at = Object::FindOfType<IslandAttackLogScroll>()->Position();
  Play(fmt::format("press {} {}\nwait 0.1\nmove {} {}", at.x, at.y, at.x, at.y + 200));
  // While the finger drags the log, it is drawn at the full 60 frames a second.
  EXPECT_EQ(App::TargetFrameRate(), 60);
  Play("release\nwait 3");
  EXPECT_EQ(App::TargetFrameRate(), 30);
  Play("back\nuntil popups []");
  // The full rate has to be restored when the log closes, or the rest of the game would go on at
  // half speed.
  EXPECT_EQ(App::TargetFrameRate(), 60);
}

// In the language the game shows, English unless Chinese is allowed and chosen.
TEST_F(IslandTest, TheLogSaysWhoDidWhatAndWhenInTheGamesLanguage) {
  using enum IslandDefenseType;
  // Builds one record, a raid by Finn with 42 coins, dated back from now by the given minutes.
  auto describe = [](IslandDefenseType type, double minutesAgo) {
    return IslandAttackLogScrollVH::Describe(
        {false, "Finn", type, DateTime::Now().AddMinutes(-minutesAgo), {{ItemType::Coin, 42}}});
  };
  constexpr double kDay = 24 * 60;
  // Times are cut down to whole units: 50 hours are 2 days, a day and a half is 1 day, 70 days are
  // 2 months and 400 days are 1 year. A single unit takes the singular, and the amount appears for
  // a theft alone.
  EXPECT_EQ(describe(Stolen, 10), "Just now, Finn stole 42 coins from you!");
  EXPECT_EQ(describe(Attacked, 40), "30 minutes ago, Finn attacked you!");
  EXPECT_EQ(describe(Defensive, 50 * 60), "2 days ago, Finn attacked you, but your shield held!");
  EXPECT_EQ(describe(Attacked, 1.5 * kDay), "1 day ago, Finn attacked you!");
  EXPECT_EQ(describe(Attacked, 400 * kDay), "1 year ago, Finn attacked you!");
  EXPECT_EQ(describe(Attacked, 70 * kDay), "2 months ago, Finn attacked you!");

  Global::CanUseChinese = true;
  Lang::L(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(describe(Stolen, 10), "刚刚 Finn偷了你 42钱");
  EXPECT_EQ(describe(Attacked, 40), "30分钟前 Finn攻击了你");
  EXPECT_EQ(describe(Defensive, 50 * 60), "2天前 Finn攻击了你,但被防御盾牌挡了");
  EXPECT_EQ(describe(Attacked, 800 * kDay), "2年前 Finn攻击了你");
}

}  // namespace
}  // namespace popcove
