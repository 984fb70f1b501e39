// The gift packs: their conditions and prices, their store, and which one is offered when.
#include <regex>

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "data/config/data_cfg.h"
#include "data/records/db.h"
#include "engine/draw/sprite.h"
#include "engine/save/prefs.h"
#include "engine/scene/template.h"
#include "meta/gifts/gift_buttons.h"
#include "meta/gifts/gift_offers.h"
#include "meta/gifts/gift_store.h"
#include "meta/shop/shop_data_manager.h"
#include "support/play_test.h"
#include "ui/level/menu_manager.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// A condition is a kind and a number joined by a comma, and pieces are joined by a bar. Kinds 1,
// 2, 3 and 5 are met when the level, the logins of the day, the logins in total and the wins of
// this run reach the number; kind 4 must name the weekday itself, so 5 fails on weekday 6. An
// unknown kind, an empty text, a missing or extra number and a trailing bar all fail, even next to
// a piece that holds.
TEST(GiftConditionsTest, EveryPieceMustHoldAndAnythingMalformedFails) {
  const GiftFacts facts{.maxLevel = 20, .loginCountDay = 2, .loginCount = 5, .weekday = 6, .winsThisRun = 3};
  struct Case {
    const char* conditions;
    bool holds;
  } cases[] = {
      {"1,20|3,5", true}, {"1,21|3,5", false}, {"1,20|3,6", false}, {"2,2", true},  {"2,3", false},
      {"4,6", true},      {"4,5", false},      {"5,3", true},       {"5,4", false}, {"9,1", false},
      {"", false},        {"1", false},        {"1,2,3", false},    {"1,x", false}, {"1,20|", false},
  };
  for (const Case& c : cases) EXPECT_EQ(GiftConditionsHold(c.conditions, facts), c.holds) << c.conditions;
}

TEST(GiftPriceTest, TheOldPriceKeepsTheCurrencyAndTwoDecimals) {
  EXPECT_EQ(MoneySplit("$1.99"), (std::array<std::string, 2>{"$", "1.99"}));
  // The split comes before the first digit; a text without digits has no currency and is taken
  // whole as the amount.
  EXPECT_EQ(MoneySplit("abc"), (std::array<std::string, 2>{"", "abc"}));
  // The second argument multiplies the price: 1.99 times 2 is 3.98, with the currency put back in
  // front. An amount that isn't a plain number, such as "1.99 USD", turns into 0, though a
  // currency before it is kept.
  EXPECT_EQ(MoneyStrSale("$1.99", 2), "$3.98");
  EXPECT_EQ(MoneyStrSale("1.99", 4), "7.96");
  EXPECT_EQ(MoneyStrSale("US$ 0.99", 1), "US$ 0.99");
  EXPECT_EQ(MoneyStrSale("abc", 2), "0");
  EXPECT_EQ(MoneyStrSale("$1.99 USD", 2), "$0");
}

class GiftsTest : public PlayTest {
 protected:
  // A row whose dates enclose the test's clock, so that the two condition texts and the hours
  // decide whether it is offered. Tests change single fields where they need something else.
  static cf_gift Gift(int id, std::string buttons, std::string pops, int hours = 24) {
    return {.id = id,
            .shopId = 16,
            .icon = "starter",
            .popPrefab = "GiftPopStarter",
            .showTimeMin = "2024-01-01 00:00:00",
            .showTimeMax = "2099-01-01 00:00:00",
            .buttonConditions = std::move(buttons),
            .popConditions = std::move(pops),
            .continueTime = hours};
  }
  static std::vector<int> Ids(const std::vector<cf_gift>& gifts) {
    std::vector<int> ids;
    ids.reserve(gifts.size());
    for (const cf_gift& gift : gifts) ids.push_back(gift.id);
    return ids;
  }
  // How often the player's count of bought goods went up since the last call.
  int GoodsBought() {
    int count = 0;
    // The short wait lets the events of the last step arrive before they are read.
    Json all = Play("wait 0.1\nevents");
    for (const Json& event : all["events"].AsList()) {
      if (event["name"].AsText() == "user_add" && !event["properties"]["GoodsNum"].IsNull()) ++count;
    }
    return count;
  }
};

TEST_F(GiftsTest, TheTableHasTheBestDealFirstAndTheNoviceGiftSecondAndEveryRowResolves) {
  Play("launch main");
  const std::vector<cf_gift>& rows = DataCfg::cf_giftList;
  ASSERT_GE(rows.size(), 2u);
  // The order matters: the tests below take the novice gift from the second row by its index.
  EXPECT_EQ(rows[0].id, GiftDataMgr::kBestDealGift);
  EXPECT_EQ(rows[1].id, GiftDataMgr::kNoviceGift);
  for (const cf_gift& row : rows) {
    EXPECT_FALSE(row.buttonConditions.empty()) << row.id;
    EXPECT_FALSE(row.popConditions.empty()) << row.id;
    GiftConditionsHold(row.buttonConditions, {});  // a malformed text is logged, which fails the test
    GiftConditionsHold(row.popConditions, {});
    EXPECT_TRUE(DateTime::Parse(row.showTimeMin) && DateTime::Parse(row.showTimeMax)) << row.id;
    // The product is looked up and checked before its type is read, as an unknown shop id gives
    // null.
    const cf_shopData* product = ShopDataManager::getCfg(row.shopId);
    ASSERT_TRUE(product) << row.id;
    EXPECT_EQ(TypeOf(*product), ShopItemType::Gift) << row.id;
    EXPECT_TRUE(Template("Prefabs/" + row.popPrefab).Exists()) << row.popPrefab;
    EXPECT_TRUE(Sprite("GiftIcon/" + row.icon)) << row.icon;
    EXPECT_GT(row.continueTime, 0) << row.id;
  }
}

TEST_F(GiftsTest, EachLaunchIsCountedAndAnUnreadableDateCostsOnlyItsOwnOffer) {
  Prefs::SetString(DBGift::KEY, "");
  Play(
      R"(set KEY_DBGIFT "{\"gifts\": [{\"id\": 7, \"isPop\": true, \"timer\": \"soon\"}, {\"id\": 8, \"isPop\": true, \"timer\": \"2025-03-11T12:00:00+08:00\"}], \"loginDay\": 0, \"loginCount\": 4, \"dayCount\": 2, \"popIds\": null}"
          launch main)");
  DBGift& store = DBGift::ins();
  // The launch adds one to both running counts, 4 to 5 and 2 to 3, and the count within the day
  // starts again at 1 because the saved day is an old one.
  EXPECT_EQ(store.GetLoginCount(), 5);
  EXPECT_EQ(store.GetLoginCountDay(), 1);
  EXPECT_EQ(store.getDayCount(), 3);
  // Having popped up is read from popIds, which is null here, and not from the record's own isPop.
  EXPECT_FALSE(store.hasPopup(7));
  EXPECT_FALSE(GiftDataMgr::buttonShowDataJudge(store.FindGiftDataById(7)));
  EXPECT_TRUE(GiftDataMgr::buttonShowDataJudge(store.FindGiftDataById(8)));
  // The saved end is noon of the next day and its offset is not applied, which leaves 24 hours
  // from the test's noon.
  EXPECT_NEAR(store.FindGiftDataById(8)->SecondsLeft(), 24 * 3600, 1);
}

TEST_F(GiftsTest, AStoreWithoutItsListsCountsAsEmpty) {
  Play(R"(set KEY_DBGIFT "{\"gifts\": null, \"popIds\": null, \"loginCount\": 2}"
          launch main)");
  DBGift& store = DBGift::ins();
  EXPECT_EQ(store.GetLoginCount(), 3);
  EXPECT_FALSE(store.hasPopup(GiftDataMgr::kNoviceGift));
  store.SetGiftDataPop(Gift(2, "1,1", "1,1"));
  EXPECT_TRUE(store.hasPopup(2));
  // Marking the popup also writes the store at once, with the null list replaced by a real one.
  EXPECT_NE(Prefs::GetString(DBGift::KEY).find("\"popIds\":[2]"), std::string::npos) << Prefs::GetString(DBGift::KEY);
}

TEST_F(GiftsTest, AGiftFirstPopsUpThenBecomesAButtonAndOnlyTwoButtonsAreChosen) {
  Play("set Other.maxLevel 30\nlaunch main\nwait 1");
  auto& offers = GiftDataMgr::ins();
  // At level 30 a condition of 1,10 holds and 1,99 doesn't. So 9 and 6 qualify both as popup and
  // as button, 4 as button alone and 5 as popup alone. The ids are out of order to show that the
  // choice goes by id and not by row.
  DataCfg::cf_giftList = {Gift(9, "1,10", "1,10", 2), Gift(4, "1,10", "1,99"), Gift(6, "1,10", "1,10"),
                          Gift(5, "1,99", "1,10")};
  offers.refresh(false);
  EXPECT_TRUE(offers.buttonShowGifts.empty()) << "none has popped up yet";
  EXPECT_TRUE(offers.popGifts.empty());
  EXPECT_NEAR(DBGift::ins().FindGiftDataById(9)->SecondsLeft(), 2 * 3600, 1)
      << "the offer starts when it first qualifies";
  const std::string& end = DBGift::ins().FindGiftDataById(9)->timer;
  EXPECT_TRUE(std::regex_match(end, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)"))) << end;

  offers.refresh(true);
  // Gifts 5, 6 and 9 could pop up, and the lowest id is the one chosen.
  EXPECT_EQ(Ids(offers.popGifts), std::vector<int>{5});
  for (int id : {4, 5, 6, 9}) DBGift::ins().SetGiftDataPop(Gift(id, "", ""));
  offers.refresh(true);
  // With all four marked as popped up, 4, 6 and 9 qualify for a button. Two places are given by
  // rising id, so 9 is left out.
  EXPECT_EQ(Ids(offers.buttonShowGifts), (std::vector<int>{4, 6})) << "the choice stops at the second button";
  EXPECT_TRUE(offers.popGifts.empty());

  // One second more than the 2 hours of gift 9, while the others still have most of their 24.
  Play("pause 7201");
  offers.refresh(false);
  EXPECT_EQ(Ids(offers.buttonShowGifts), (std::vector<int>{4, 6}));
  DBGift::ins().SetGiftDataBuy(Gift(4, "", ""));
  offers.refresh(false);
  EXPECT_EQ(Ids(offers.buttonShowGifts), std::vector<int>{6}) << "bought, and 9 has run out";
}

TEST_F(GiftsTest, AGiftWithAnUnreadableStartIsKeptBackAndOneWithAnUnreadableEndStaysOpen) {
  Play("launch main");
  cf_gift noStart = Gift(21, "1,1", "1,1");
  noStart.showTimeMin = "someday";
  cf_gift noEnd = Gift(22, "1,1", "1,1");
  noEnd.showTimeMax = "never";
  cf_gift over = Gift(23, "1,1", "1,1");
  over.showTimeMax = "2025-03-10 11:59:59";
  DataCfg::cf_giftList = {noStart, noEnd, over};
  // Marked as popped up, so that nothing but the dates can keep a gift from its button. The third
  // one ended a second before the clock's noon.
  for (const cf_gift& gift : DataCfg::cf_giftList) DBGift::ins().SetGiftDataPop(gift);
  GiftDataMgr::ins().refresh(false);
  EXPECT_EQ(Ids(GiftDataMgr::ins().buttonShowGifts), std::vector<int>{22});
  Play("expect-error unreadable date \"someday\"\nexpect-error unreadable date \"never\"");
}

TEST_F(GiftsTest, ARecordIsRenewedOnALaterDayUnlessItSellsOnceAndHasSold) {
  Play("launch main");
  cf_gift daily = Gift(11, "1,1", "1,1");
  daily.isEverydayRefresh = 1;
  cf_gift once = daily;
  once.id = 12;
  once.isOnceBuy = 1;
  DBGift& store = DBGift::ins();
  // Both are bought on the same day; the two rows differ in id and in isOnceBuy alone.
  for (const cf_gift& gift : {daily, once}) store.SetGiftDataBuy(gift);
  EXPECT_EQ(GoodsBought(), 2);
  Play("pause 86400");
  // Asking for the record with its row on a later day gives a renewed one: not bought, not popped
  // up and with its full 24 hours. The gift that sells once keeps its purchase.
  EXPECT_FALSE(store.GetGiftData(daily).isBuy);
  EXPECT_FALSE(store.GetGiftData(daily).isPop);
  EXPECT_NEAR(store.GetGiftData(daily).SecondsLeft(), 24 * 3600, 1);
  EXPECT_TRUE(store.GetGiftData(once).isBuy);
}

TEST_F(GiftsTest, TheBestDealWaitsForTheNoviceGiftAndComesOnceADay) {
  Play("set Other.maxLevel 16\nlaunch main");
  auto& offers = GiftDataMgr::ins();
  cf_gift chosen;
  // Refused at level 16 because the novice gift has not popped up yet. Once it has, level 15 is
  // still too low and 16 is enough.
  EXPECT_FALSE(offers.canBestDealGiftPop(chosen));
  DBGift::ins().SetGiftDataPop(DataCfg::cf_giftList[1]);
  DB::Other_->MaxLevel(15);
  EXPECT_FALSE(offers.canBestDealGiftPop(chosen));
  DB::Other_->MaxLevel(16);
  // A success fills in the gift and at the same time marks it as popped up, so the same question
  // asked again that day is answered with no.
  ASSERT_TRUE(offers.canBestDealGiftPop(chosen));
  EXPECT_EQ(chosen.id, GiftDataMgr::kBestDealGift);
  EXPECT_TRUE(DBGift::ins().hasPopup(GiftDataMgr::kBestDealGift));
  EXPECT_FALSE(offers.canBestDealGiftPop(chosen)) << "once a day";
  Play("pause 86400");
  // A new day would allow the offer again, so the refusal that follows is due to the purchase.
  DBGift::ins().SetGiftDataBuy(chosen);
  EXPECT_FALSE(offers.canBestDealGiftPop(chosen)) << "bought";
}

TEST_F(GiftsTest, AShortageOffersTheNoviceGiftThenTheBestDealThenTheLowestButtonThenShopOrBank) {
  Play(R"(set Other.maxLevel 16
          set Level.levelInfoData "{\"l6\": {\"isBoxRewards\": 1}, \"l10\": {\"isBoxRewards\": 1}}"
          set Other.signInReceived 1
          set Other.signInTime "2099/01/01 00:00:00"
          launch main
          wait 2)");
  // Causes one shortage, checks which popup opens and closes it again. The popup list gives the
  // same name, GiftPop, for different gifts, so the object's name is returned to tell which prefab
  // was used.
  auto shortage = [this](const char* expected) {
    MenuManager::AutoShowShopOrGoldPig(ShopOpenType::GameFail);  // which offers nothing after
    Play(std::string("wait 1\nexpect popups [\"") + expected + "\"]");
    std::string name = GUIManager::OpenPopups().back()->Self().Name();
    Play("back\nuntil popups []");
    return name;
  };
  EXPECT_EQ(shortage("GiftPop"), "GiftPopStarter(Clone)");
  EXPECT_EQ(shortage("GiftPop"), "GiftPopBestDeal(Clone)");
  // The novice gift and the best deal have each had their turn, so the gifts with buttons follow.
  // Of 7, 3 and 5 the lowest id wins; that is the row at index 1, which gets a prefab of its own
  // to be recognised by.
  DataCfg::cf_giftList = {Gift(7, "1,1", "1,1"), Gift(3, "1,1", "1,1"), Gift(5, "1,1", "1,1")};
  for (const cf_gift& gift : DataCfg::cf_giftList) DBGift::ins().SetGiftDataPop(gift);
  DataCfg::cf_giftList[1].popPrefab = "GiftPopWeekend";
  EXPECT_EQ(shortage("GiftPop"), "GiftPopWeekend(Clone)");
  DataCfg::cf_giftList.clear();
  // Without gifts the bank's balance decides: one coin below the minimum leads to the shop, and
  // the minimum itself to the bank.
  DB::Other_->PigBankGold(Global::pConfigurer->nPigMixGoldReward - 1);
  shortage("ShopPanel");
  DB::Other_->PigBankGold(Global::pConfigurer->nPigMixGoldReward);
  shortage("PigBankDialog");
}

// A bought gift counts once as bought, whether it answered a shortage while it also had a button, or popped up by
// itself before it had one.
TEST_F(GiftsTest, ABoughtGiftIsMarkedOnceHoweverItWasOffered) {
  Play(R"(set Other.maxLevel 16
          set KEY_GTimeCycle "{\"stateOnce\": {\"dNoviceGoldEnoughPop\": false}}"
          set Level.levelInfoData "{\"l6\": {\"isBoxRewards\": 1}, \"l10\": {\"isBoxRewards\": 1}}"
          set Other.signInReceived 1
          set Other.signInTime "2099/01/01 00:00:00"
          launch main
          wait 2)");
  // At level 16 gift 3 may have a button but can't pop up by itself, and gift 5 the other way
  // round, so each goes through one of the two ways of being offered.
  DataCfg::cf_giftList = {Gift(3, "1,1", "1,99"), Gift(5, "1,99", "1,1")};
  DBGift::ins().SetGiftDataPop(DataCfg::cf_giftList[0]);
  // The result is dropped on purpose: the call uses up the events so far, so that the next one
  // counts this purchase alone.
  GoodsBought();
  auto buy = [this] {
    Play(
        "until popups [\"GiftPop\"]\nwait 0.5\ntap $0.99\nuntil buttons \"Claim\"\ntap Claim\nuntil popups []\nwait 1");
  };

  MenuManager::AutoShowShopOrGoldPig(ShopOpenType::GameItem);
  buy();
  EXPECT_EQ(GoodsBought(), 1);
  EXPECT_TRUE(DBGift::ins().FindGiftDataById(3)->isBuy);

  // With true the refresh also looks for a popup, which brings up gift 5.
  GiftButtonsBox::ins->refresh(true);
  buy();
  EXPECT_EQ(GoodsBought(), 1);
  EXPECT_TRUE(DBGift::ins().FindGiftDataById(5)->isBuy);
  EXPECT_TRUE(GiftDataMgr::ins().buttonShowGifts.empty());
}

}  // namespace
}  // namespace popcove
