// What the shipped tables of the wheel, free gold and the daily bonus must hold for their rules to work.
#include <algorithm>

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "data/config/feature_tables.h"
#include "data/config/reward_boxes.h"
#include "meta/wheel/turntable_mng.h"
#include "ui/popup/empty_screen_test.h"

namespace popcove {
namespace {

using RewardTablesTest = EmptyScreenTest;

TEST_F(RewardTablesTest, TheWheelHasOneSectorForEachOfItsEightPlaces) {
  std::vector<int> ids;
  for (const TurntableData& row : Global::pTurntable->cfgs) ids.push_back(row.id);
  // Comparing whole lists checks the order too: a missing, repeated or misplaced id fails.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(RewardTablesTest, FreeGoldHasARowForEachVideoOfTheDayAndOneChest) {
  // The daily count may not exceed 5 because the loop below proves rows for ids 1 to 5 only; a
  // higher count would need more rows and a longer loop.
  EXPECT_LE(Global::pConfigurer->nGetFreeGoldDailyCount, 5);
  for (int id = 1; id <= 5; ++id) {
    EXPECT_TRUE(std::ranges::find(Global::lsFreeGoldDatas, id, &FreeGold::id) != Global::lsFreeGoldDatas.end()) << id;
  }
  // Both no chest and a second chest break the rule.
  EXPECT_EQ(std::ranges::count(Global::lsFreeGoldDatas, true, &FreeGold::isChest), 1);
}

TEST_F(RewardTablesTest, EachSignInDayHasThreeBoxesAndNoBoxPaysRelicPieces) {
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(RewardBoxDataManager::getGroupCfgs(RewardType::SignIn, day).size(), 3);
  // This goes through the whole box table and not just the sign-in groups, so a box of another
  // feature that pays either kind fails too, and its row id is printed.
  for (const cf_rewardBox& row : RewardBoxDataManager::cfgs()) {
    for (auto [kind, count] : RewardBoxDataManager::getRewards(&row)) {
      EXPECT_TRUE(kind != MyItemType::AChip && kind != MyItemType::APhoto) << row.id;
    }
  }
}

}  // namespace
}  // namespace popcove
