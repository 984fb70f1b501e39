// The slot machine's rules and its store, with the shipped tables.
#include <map>
#include <set>

#include "core/timing/time_cycle.h"
#include "core/timing/timer.h"
#include "core/util/utils.h"
#include "data/records/db.h"
#include "engine/save/prefs.h"
#include "homeland/island/island_rules.h"
#include "homeland/slot/reel.h"
#include "homeland/slot/refill_timer.h"
#include "homeland/slot/slot_game.h"
#include "homeland/slot/slot_store.h"
#include "homeland/slot/spin_model.h"
#include "support/play_test.h"
#include "ui/popup/gui_manager.h"
#include "ui/popup/message_panel.h"

namespace popcove {
namespace {

// Launches the main scene but leaves the slot game closed, so a test can change weights, timers or
// the store before it calls Open.
class SlotMachineTest : public PlayTest {
 protected:
  SlotMachineTest() { Play("launch main\nwait 1"); }

  // A stored order index of 1000 takes the player past the scripted results, so the draws follow
  // the weights. Both tests that need this call it before they fetch the model.
  static void SkipScript() { Prefs::SetString(DBSlot::KEY_DBSLOT, R"({"indexOrder":1000})"); }
  void Open(const Action& onClose = {}) {
    GUIManager::addPop<SlotGame>(onClose);
    Play("wait 0.5");
  }
  // The spin count can be reached through the user record and through the slot's own store, and
  // the two must agree.
  static void ExpectSpins(int count) {
    EXPECT_EQ(DB::User_->getItem(MyItemType::Slot), count);
    EXPECT_EQ(DBSlot::ins().getItem(MyItemType::Slot), count);
  }
};

TEST(SlotRewardKeyTest, KeepsTriplesAndBlursPlainCells) {
  // Three equal cells keep their number. Otherwise 0 and 1 stay, anything else becomes 99, and the
  // result is sorted: {0, 5, 1} turns into "0|1|99". A mere pair such as {7, 2, 7} gets no key of
  // its own.
  const std::map<std::vector<int>, std::string> cases{{{3, 3, 3}, "3|3|3"},
                                                      {{1, 0, 1}, "0|1|1"},
                                                      {{0, 5, 1}, "0|1|99"},
                                                      {{6, 0, 9}, "0|99|99"},
                                                      {{7, 2, 7}, "99|99|99"}};
  for (const auto& [cells, key] : cases) EXPECT_EQ(SlotRewardKey(cells), key);
}

TEST_F(SlotMachineTest, EveryResultThatTheReelsCanShowHasAReward) {
  std::set<std::string> paid;
  for (const cf_slotReward& row : DataCfgSlot::cf_slotRewardList()) paid.insert(row.rewardIndexs);
  const int cells = DataCfgSlot::constCfg().slotCellCount;
  for (int i = 0; i < cells * cells * cells; ++i) {
    // Reads i as a three-digit number in base cells, which covers every combination once. With six
    // cells, i = 100 gives {4, 4, 2}.
    const std::string key = SlotRewardKey({i % cells, i / cells % cells, i / cells / cells});
    EXPECT_TRUE(paid.contains(key)) << key;
  }
  EXPECT_GT(SlotCDTimer::MAX_SECONDS(), 0);
}

TEST_F(SlotMachineTest, TheDrawnRowStartsAfreshAndTheOthersGrow) {
  SkipScript();
  DataManagerSlot& model = DataManagerSlot::ins();
  const auto& rows = DataCfgSlot::cf_slotProbabilityList();
  for (int spin = 0; spin < 200; ++spin) {
    // Copied by value, because the draw changes the weights in place and the growth is measured
    // against this state.
    const std::vector<int> before = model.slotWeights;
    model.getOneResults();
    int restarted = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Rows without a growth range keep their table weight. The others either restart at it or
      // grow by an amount within the range: with "5|10", a weight of 40 must become 45 to 50.
      if (rows[i].weightAdd.empty()) {
        ASSERT_EQ(model.slotWeights[i], rows[i].weight);
      } else if (model.slotWeights[i] == rows[i].weight) {
        ++restarted;
      } else {
        const std::vector<int> growth = Utils::strSplit2Int(rows[i].weightAdd, '|');
        ASSERT_GE(model.slotWeights[i] - before[i], growth.front());
        ASSERT_LE(model.slotWeights[i] - before[i], growth.back());
      }
    }
    // Not exactly one, since the drawn row may be one that never grows, in which case nothing
    // restarts.
    ASSERT_LE(restarted, 1);
  }
}

// The neighbour is filled in by the island call. A theft takes three quarters of its coins,
// multiplied before dividing so that whole numbers do not lose the fraction: 10 coins give 30 / 4
// = 7. An attack pays according to the island and whether a shield is up.
int RaidWinnings(SlotRewardType raid) {
  std::shared_ptr<Homeland::UserData> neighbour;
  const int island = DataManagerIsland::getRobotIslandData(neighbour)->islandId;
  // Three of the four holes.
  if (raid == SlotRewardType::STEAL) return neighbour->getItem(ItemType::Coin) * 3 / 4;
  return DataManagerIsland::getAttackReward(island, neighbour->getItem(ItemType::Shield) > 0);
}

TEST_F(SlotMachineTest, ADaysFreeSpinsWinAboutSixHundredCoins) {
  constexpr int kDays = 2000;
  SkipScript();
  DataManagerSlot& model = DataManagerSlot::ins();
  const std::pair baseWeights{model.slotWeights, model.slotWeightsInner};
  int coins = 0;
  std::map<SlotRewardType, int> wins;
  for (int day = 0; day < kDays; ++day) {
    // Weights grow from spin to spin, so they are put back each day to keep the days independent.
    std::tie(model.slotWeights, model.slotWeightsInner) = baseWeights;
    // Spins won are added to the running count and played the same day: ten spins and a win of
    // three make thirteen.
    for (int spins = DataCfgSlot::constCfg().slotDefaultCount; spins > 0; --spins) {
      using enum SlotRewardType;
      model.getOneResults();
      const cf_slotReward* row = model.Reward();
      // The row is dereferenced below, so a result without a reward has to end the test here.
      ASSERT_TRUE(row);
      ++wins[row->rewardType];
      if (row->rewardType == COIN) coins += row->reward;
      if (row->rewardType == SLOTCOUNT) spins += row->reward;
      if (row->rewardType == ATTACK || row->rewardType == STEAL) coins += RaidWinnings(row->rewardType);
    }
  }
  fmt::print("{} coins a day\n", coins / kDays);
  for (auto [type, count] : wins) fmt::print("{} {:.2f} times a day\n", NameOf(type), 1.0 * count / kDays);
  EXPECT_NEAR(static_cast<double>(coins) / kDays, 600, 50);
}

TEST_F(SlotMachineTest, WhatIsMissingOrDamagedInTheStoreCountsAsAbsent) {
  // The cases are broken JSON, null, an empty object, bad values, and a Gold of 9 without a Slot
  // entry. Even that 9 gives way to the default 300. Reading also writes the repaired record back,
  // which is what gets compared.
  for (const char* stored : {"{", "null", "{}", R"({"indexOrder":-3,"items":null})", R"({"items":{"Gold":9}})"}) {
    SCOPED_TRACE(stored);
    Prefs::SetString(DBSlot::KEY_DBSLOT, stored);
    DBSlot::ins().readData();
    EXPECT_EQ(Prefs::GetString(DBSlot::KEY_DBSLOT), R"({"indexOrder":0,"items":{"Gold":300,"Slot":10}})");
  }
}

TEST_F(SlotMachineTest, ASpinThatMeetsARefillIsTakenOnceAndShownRight) {
  Open();
  // The period has ended, and the countdown has not noticed yet.
  GTimeCycle::ins().setTimerEnergy(SlotCDTimer::KEY, 1);
  GTimer::ins().clear();
  // The wait outlasts the one-second period. Ten spins plus one refill minus one spin leave 10; a
  // lost refill would give 9 and a doubled one 11.
  Play("wait 1.2\ntap Spin\nexpect texts \"Count: 10\"");
  ExpectSpins(10);
}

TEST_F(SlotMachineTest, TheCountdownBringsASpinAndBeginsAgain) {
  GTimeCycle::ins().setTimerEnergy(SlotCDTimer::KEY, 3);
  Open();
  Play("until texts \"00:01\"");
  ExpectSpins(10);
  // Seeing 59:58 right after 00:01 shows that a new hour has begun, and the count must have risen
  // by exactly one.
  Play("until texts \"59:58\"");
  ExpectSpins(11);
}

TEST_F(SlotMachineTest, TheReelsStopInTurnWithTheResultInTheMiddle) {
  Open();
  auto* controller = Object::FindOfType<SlotController>();
  int stops = 0;
  controller->init(Unowned([&stops] { ++stops; }));
  // The last result repeats the first and third cells of the one before, so reels must turn even
  // when they end where they started.
  for (const std::vector<int>& result : {std::vector{0, 1, 2}, {5, 4, 3}, {5, 0, 3}}) {
    stops = 0;
    controller->startScroll(result);
    // The reels are seen turning at 0.65, 0.95 and 1.25 seconds, and each has stopped 0.3 seconds
    // later. The callback comes once, after the last reel, not once per reel.
    Play("wait 0.65");
    for (std::size_t i = 0; i < result.size(); ++i) {
      EXPECT_TRUE(controller->slots[i]->IsTurning());
      EXPECT_EQ(stops, 0);
      Play("wait 0.3");
      EXPECT_FALSE(controller->slots[i]->IsTurning());
      const std::vector<ListCell*> cells = controller->slots[i]->VisibleCells();
      ASSERT_EQ(cells.size(), 3u);
      EXPECT_EQ(cells[1]->Index(), result[i]);
    }
    EXPECT_EQ(stops, 1);
  }
}

TEST_F(SlotMachineTest, AResultThatIsNoCellDoesNotLockTheScreenForGood) {
  Open();
  // Six cells are numbered 0 to 5, so 6 is the first index out of range. The spin that follows
  // proves that input is accepted again after the logged error.
  Object::FindOfType<SlotController>()->startScroll({0, 6, 0});
  Play("expect-error resultIndex is:6 datas.Count:6\nwait 2\ntap Spin\nuntil texts \"Coin: 400\"");
}

TEST_F(SlotMachineTest, LeavingRunsTheCloseActionAndShowsWhatWasQueued) {
  int closes = 0;
  Open(Unowned([&closes] { ++closes; }));
  GUIManager::addAutoPop<MessagePanel>().show("Waiting", {});
  // The second back arrives while the first is still closing the game, and it must not run the
  // close action again.
  Play("back\nwait 0.1\nback\nuntil popups [\"MessagePanel\"]\nwait 2");
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(SlotGame::ins);
}

}  // namespace
}  // namespace popcove
