/*
 * Checks reward rows from their text to what a line on screen shows: parsing, lookup by id or by
 * type and group, pictures for the shipped rows, doubling and the written amounts. The error log
 * is shared state, so a test takes its errors right after the calls that raise them. The last test
 * touches no screen and does without the fixture.
 */
#include "data/config/reward_boxes.h"

#include "data/config/data_cfg.h"
#include "ui/popup/empty_screen_test.h"
#include "ui/reward/my_item.h"
#include "ui/reward/reward_item.h"

namespace popcove {
namespace {

using enum MyItemType;
using RewardBoxesTest = EmptyScreenTest;

TEST_F(RewardBoxesTest, RewardTextsKeepTheirOrderAndSkipShortPieces) {
  const struct {
    const char* text;
    RewardMap rewards;
    // Errors this one text must log. In "1|0,5||2,1|" the pieces "1", the empty middle and the
    // empty end are too short, which makes 3, while both whole pairs still count.
    std::size_t errors;
  } cases[] = {
      {"2,1|0, 300", {{Rainbow, 1}, {Gold, 300}}, 0},
      {"0,100|0,50", {{Gold, 50}}, 0},
      {"0,10,99", {{Gold, 10}}, 0},
      {"x,5", {{Gold, 0}}, 1},
      {"1|0,5||2,1|", {{Gold, 5}, {Rainbow, 1}}, 3},
      {"3,|0,5| ,2", {{Gold, 5}}, 2},
      {"", {}, 1},
  };
  for (const auto& [text, rewards, errors] : cases) {
    EXPECT_EQ(ParseRewards(text), rewards) << text;
    EXPECT_EQ(Log::TakeErrors().size(), errors) << text;
  }
}

TEST_F(RewardBoxesTest, MissingRowsAreLoggedAndPayNothing) {
  // Both rows have the id 7, so a lookup by id must give the first one's 5; the group 3 fits just
  // the second, hence 9.
  DataCfg::cf_rewardBoxList = {{7, 1, 2, 1, "", 0, 0, "0,5"}, {7, 1, 3, 1, "", 0, 0, "0,9"}};
  EXPECT_EQ(RewardBoxDataManager::getRewardsById(7).Get(Gold), 5);
  EXPECT_EQ(RewardBoxDataManager::getRewardsByRandom(RewardType::SignIn, 3).Get(Gold), 9);
  EXPECT_TRUE(RewardBoxDataManager::getRewardsById(8).empty());
  EXPECT_EQ(RewardBoxDataManager::getRandomCfg(RewardType::Flower, 1), nullptr);
  // One failed lookup logs two lines, the inner cause before the outer one.
  EXPECT_EQ(Log::TakeErrors(),
            (std::vector<std::string>{"don't find cfg id: 8", "cfg is null", "don't find cfg type: Flower",
                                      "don't find cfg type: Flower group: 1"}));
}

TEST_F(RewardBoxesTest, EveryShippedRewardAndPieceOfEquipmentHasItsPicture) {
  for (const cf_rewardBox& row : RewardBoxDataManager::cfgs()) {
    EXPECT_EQ(RewardBoxDataManager::getCfg(row.id), &row) << "the id " << row.id << " is used twice";
    for (auto [kind, count] : RewardBoxDataManager::getRewards(&row)) {
      // For a collection the count is the id of the piece, so it picks the picture.
      EXPECT_TRUE(MyItem::GetItemIcon(kind, IsCollection(kind) ? count : 0)) << row.id;
    }
  }
  for (const auto& [id, row] : DataCfg::cf_equipDic) {
    EXPECT_TRUE(MyItem::GetItemIcon(static_cast<MyItemType>(row.type), id)) << id;
  }
}

TEST_F(RewardBoxesTest, ALineDoubledForAVideoDoublesAmountsButNeverWhichPieceOfEquipment) {
  Object& row = Object::Create("Row");
  // 202 and 401 name pieces of equipment; doubled, they would name something else.
  for (auto [kind, count, doubled] : {std::tuple{Gold, 100, 200}, {Bomb, 1, 2}, {Cloth, 202, 202}, {Head, 401, 401}}) {
    RewardItem& line = RewardItem::create(row, kind, count);
    line.doubleCount();
    EXPECT_EQ(line.count, doubled) << NameOf(kind);
  }
}

TEST(RewardItemTest, AmountsAndCoins) {
  EXPECT_EQ(RewardItem::AmountText(EnergyInfinite, 90), "90min");
  EXPECT_EQ(RewardItem::AmountText(EnergyInfinite, 120), "2h");
  EXPECT_EQ(RewardItem::AmountText(Cloth, 202), "");
  // Coins do not simply rise with gold: 7 gold shows 7 coins, 12 shows 2.
  for (auto [gold, coins] : {std::pair{7, 7}, {12, 2}, {100, 16}, {300, 20}}) {
    EXPECT_EQ(RewardItem::CoinCount(gold), coins);
  }
}

}  // namespace
}  // namespace popcove
