/*
 * Follows purchases from the request to the hand-over, checks the product table, and tests when
 * the offer to remove ads appears. A purchase reports twice: when the store has ended it, and when
 * the player has got the goods. The fixture writes both reports into one string, so the tests
 * compare their order as well as their number.
 */
#include <set>

#include "data/config/data_cfg.h"
#include "data/config/reward_boxes.h"
#include "engine/draw/sprite.h"
#include "engine/ports/store.h"
#include "meta/shop/iap_manager.h"
#include "meta/shop/remove_ads_dialog.h"
#include "meta/shop/shop_data_manager.h"
#include "support/play_test.h"

namespace popcove {
namespace {

class ShopTest : public PlayTest {
 protected:
  // Starts a purchase and returns whether it was accepted. Each report is added to calls as step,
  // success and row id, for example "ended true 14;", with 0 for the id when there is no row.
  bool Buy(const std::string& product) {
    auto note = [this](const char* step) {
      return IAPManager::BuyCall{this, [this, step](bool succ, const cf_shopData* row) {
                                   calls += fmt::format("{} {} {};", step, succ, row ? row->id : 0);
                                 }};
    };
    return IAPManager::Buy(product, "test", note("ended"), note("got"));
  }
  // The asks come one after another without a frame between them; the wait then gives a queued
  // dialog time to open.
  void AskForOffer(int times) {
    for (int i = 0; i < times; ++i) RemoveAdsDialog::QueueIfDue();
    Play("wait 0.5");
  }

  // Grows over the whole test and is not cleared between purchases, so expected strings include
  // the earlier reports.
  std::string calls;
};

TEST_F(ShopTest, EveryProductHasItsOwnIdAPictureAndContents) {
  Play("launch main");
  std::set<std::string> products;
  std::set<int> types;
  for (const cf_shopData& row : DataCfg::cf_shopDataList) {
    // The second member of the insert result is false for an id that is already in the set, which
    // catches duplicates.
    EXPECT_TRUE(products.insert(row.ProductID_Google).second) << row.name;
    EXPECT_TRUE(Sprite("ShopIcon/" + row.icon));
    EXPECT_GT(row.discount, 0) << row.name;
    types.insert(row.type);
    // The piggy bank pays its saved balance, so it needs no reward box.
    if (TypeOf(row) == ShopItemType::GoldPig) continue;
    EXPECT_GT(RewardBoxDataManager::getRewardsById(row.rewardBoxId).size(), 0u) << row.name;
  }
  EXPECT_EQ(types.size(), 6u);
  // Row 14 has to be the piggy bank; the purchase test below expects that id in its reports.
  EXPECT_EQ(ShopDataManager::getCfg(14), ShopDataManager::getCfgOneByType(ShopItemType::GoldPig));
}

TEST_F(ShopTest, APurchaseStaysOpenUntilItIsHandedOverAndThePiggyBankPaysItsBalance) {
  Play("set Other.pigBankGold 2300\nlaunch main");
  EXPECT_TRUE(Buy("popcove.piggy_bank"));
  // Another product is refused while the first purchase is open. The store's "ended" report does
  // not open the way again; only "got", after the reward popup is gone, does.
  EXPECT_FALSE(Buy("popcove.no_ads"));
  Play("until popups [\"ShowGetItem\"]\nexpect-event Shopping_Commodity_Reward {\"CommodityItem\": \"0,2300\"}");
  EXPECT_EQ(calls, "ended true 14;");
  EXPECT_FALSE(Buy("popcove.piggy_bank"));
  // The balance of 2300 is added to the 300 gold the player already had.
  Play("until popups []\nexpect User.items.Gold 2600");
  EXPECT_EQ(calls, "ended true 14;got true 14;");
  EXPECT_TRUE(Buy("popcove.no_ads"));
}

TEST_F(ShopTest, AnUnknownProductFailsEvenIfTheStoreHasSoldIt) {
  Play("launch main");
  Buy("nothing");
  // The store reports a sale for an id that has no row. The log must keep its single failed end,
  // and nothing may be paid out.
  IAPManager::buyResult({.success = true, .productId = "nothing"});
  EXPECT_EQ(calls, "ended false 0;");
  Play("wait 1\nexpect popups []\nexpect-error buyResult Purchase Failed\nnot expect-event Shopping_Commodity_Reward");
}

TEST_F(ShopTest, TheOfferToRemoveAdsComesAtTheThirdAskOnceARunAndCanBeDeclinedForGood) {
  Play("launch main");
  AskForOffer(2);
  Play("expect popups []");
  AskForOffer(1);
  // The refusal is stored and then set back to 0, so that the six further asks, twice the number
  // that opened the offer, can be held back only by the limit of once a run.
  Play("tap NeverAgain\ntap Close\nexpect NotShowRemoveAdsAgain 1\nset NotShowRemoveAdsAgain 0");
  AskForOffer(6);
  Play("expect popups []");
}

TEST_F(ShopTest, BuyingTheAdsAwayClosesTheOfferAndTakesTheirRowOffTheShelves) {
  Play("launch main");
  AskForOffer(3);
  Play(R"(tap $3.99
          until popups ["ShowGetItem"]
          until buttons "Claim"
          tap Claim
          until popups []
          expect User.items.RemoveAd 1
          tap ButtonShop
          wait 2)");
  // Finding another row first shows that the shelves were built, so the missing row below means it
  // was left out.
  EXPECT_TRUE(Object::Find("ShopItemPack(Clone)"));
  EXPECT_FALSE(Object::Find("ShopItemRemoveAd(Clone)"));
}

}  // namespace
}  // namespace popcove
