// The daily bonus, free gold and the piggy bank.
#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/rig.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/scene/object.h"
#include "meta/daily/sign_in_mgr.h"
#include "meta/free_gold/free_gold_dialog.h"
#include "meta/pig/pig_bank.h"
#include "support/play_test.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// With every map box already paid, so that nothing else opens on the main screen.
constexpr char kBoxesPaid[] =
    R"(set Level.levelInfoData "{\"l1\": {\"starCount\": 1, \"isBoxRewards\": 1}, \"l2\": {\"starCount\": 1, \"isBoxRewards\": 1}, \"l3\": {\"starCount\": 1, \"isBoxRewards\": 1}, \"l4\": {\"starCount\": 1, \"isBoxRewards\": 1}, \"l5\": {\"starCount\": 1, \"isBoxRewards\": 1}, \"l6\": {\"starCount\": 1, \"isBoxRewards\": 1}, \"l7\": {\"starCount\": 1, \"isBoxRewards\": 1}, \"l8\": {\"starCount\": 1, \"isBoxRewards\": 1}, \"l9\": {\"starCount\": 1, \"isBoxRewards\": 1}, \"l10\": {\"starCount\": 1, \"isBoxRewards\": 1}, \"l11\": {\"starCount\": 1, \"isBoxRewards\": 1}}")";

using DailyRewardsTest = PlayTest;

int Gold() { return DB::User_->getItem(MyItemType::Gold); }

// The shown day follows from the three saved values set for each case, with the clock left where
// it is. Usually it is the number of sign-ins plus one: 3 received gives 4. A value of 8 means
// that the seventh was received today, so no day is left to light.
TEST_F(DailyRewardsTest, TheRoundOfSevenDaysCountsSignInsNotDays) {
  struct Case {
    int signInDay;
    const char* last;  // the clock stands at 2025/03/10 12:00
    bool received;
    int shown;
  } cases[] = {
      {7, "2025/03/09 00:00:00", true, 1},  // a new day after the seventh: the round starts again
      {7, "2025/03/10 00:00:00", true, 8},  // the day of the seventh
      {3, "2025/03/03 00:00:00", true, 4},  // a week away neither resets nor advances
      {2, "not a date", false, 3},          // counts as no date
      {2, "2025/03/12 00:00:00", true, 3},  // a clock set back pays nothing again
  };
  Play("launch main");
  for (const Case& c : cases) {
    DB::Other_->SignInDay(c.signInDay);
    DB::Other_->SignInTime(c.last);
    DB::Other_->SignInReceived(c.received);
    EXPECT_EQ(SignInMgr::getSignDays(), c.shown) << c.last;
  }
  // The last case is still in force: a sign-in dated the 12th, ahead of the clock's 10th, counts
  // as received today.
  EXPECT_TRUE(SignInMgr::IsTodayReceived());
}

TEST_F(DailyRewardsTest, AnOpenedBoxPaysOnceHoweverThePopupEnds) {
  // Gold starts at 0 so that a payment can be told by the balance alone.
  Play(std::string(kBoxesPaid) + "\nset Other.maxLevel 9\nset Other.openLevel 9\nset User.items.Gold 0");
  Play("launch main\nuntil popups [\"DailyBonusDialog\"]\nwait 1");
  // Gives the name of the animation a box is playing at the moment, which tells an unopened box
  // from a chosen and a passed-over one.
  auto animation = [](const char* box) {
    return std::string(
        Object::Find(std::string("DailyBonusDialog(Clone)/Panel/Boxes/") + box + "/Rig")->Get<Rig>()->Current());
  };
  EXPECT_TRUE(animation("Box2").starts_with("light")) << animation("Box2");
  Play("tap Box1\nwait 1.5\nexpect buttons \"Claim\"");
  EXPECT_EQ(animation("Box1"), "choose-idel");
  EXPECT_EQ(animation("Box2"), "nochoose");
  // The prize is drawn by now but not yet paid. Leaving with back pays it just as Claim would, and
  // the day counts as received, so the dialog may not show again.
  EXPECT_EQ(Gold(), 0);
  Play("back\nwait 1\nexpect popups []\nexpect Other.signInReceived 1\nexpect Other.signInDay 1");
  EXPECT_GT(Gold(), 0);
  EXPECT_FALSE(SignInMgr::CanShow());
}

TEST_F(DailyRewardsTest, ASkippedVideoLeavesBothWaysOpenAndAWatchedOneDoubles) {
  Play(std::string(kBoxesPaid) + "\nset Other.maxLevel 9\nset Other.openLevel 9\nset User.items.Gold 0");
  Play("launch main\nuntil popups [\"DailyBonusDialog\"]\nwait 1\ntap Box3\nwait 1.5");
  // The day is received with the draw, whatever becomes of the offer.
  Play(
      "ads skip\ntap Get X2\nwait 2\nexpect buttons \"Get X2\"\nexpect buttons \"Claim\"\nexpect Other.signInReceived "
      "1");
  // The skipped video has paid nothing, and the same draw can still be claimed or doubled.
  EXPECT_EQ(Gold(), 0);
  Play("ads ok\ntap Get X2\nwait 4\nexpect popups []");
  // The test doesn't know which prize was drawn, so an even amount above zero stands as the sign
  // of doubling.
  EXPECT_EQ(Gold() % 2, 0);
  EXPECT_GT(Gold(), 0);
  Play("expect Other.signInReceived 1");
}

// The fourth bonus of the round: three days ticked, the fourth lit, and the week gone once a box is opened.
TEST_F(DailyRewardsTest, TheWeekTicksTheDaysReceivedAndLightsTodayUntilABoxIsOpened) {
  Play(std::string(kBoxesPaid) + "\nset Other.maxLevel 9\nset Other.openLevel 9\nset Other.signInDay 3");
  Play("launch main\nuntil popups [\"DailyBonusDialog\"]\nwait 1");
  Object& week = *Object::Find("DailyBonusDialog(Clone)/Panel/Week");
  auto shown = [&week](int day, const char* part) {
    return week.FindChild("Day" + std::to_string(day) + "/" + part)->Active();
  };
  for (int day = 1; day <= 7; ++day) {
    // Three sign-ins received make this the fourth day: days 1 to 3 carry the tick, day 4 the
    // light, and days 5 to 7 neither.
    EXPECT_EQ(shown(day, "Done"), day < 4) << day;
    EXPECT_EQ(shown(day, "Today"), day == 4) << day;
  }
  EXPECT_EQ(week.Get<CanvasGroup>()->Alpha(), 1);
  Play("tap Box2\nwait 1");
  // The week is hidden through its group's alpha, so the object can still be found; the second of
  // waiting lets it fade.
  EXPECT_EQ(week.Get<CanvasGroup>()->Alpha(), 0);
}

TEST_F(DailyRewardsTest, FreeGoldPaysTheRowsInTurnAndTheChestOnce) {
  Play(std::string(kBoxesPaid) + "\nset Other.maxLevel 7\nset Other.openLevel 7\nset User.items.Gold 0");
  Play("launch main\nwait 2\ntap ButtonFree\nwait 1\nexpect texts \"X50\"");
  // What each of the day's five videos adds to the gold, 440 in all. Every payment is measured
  // against the balance left by the one before, so a double payment would show at the video where
  // it happened.
  const int paid[] = {50, 60, 80, 100, 150};
  int before = 0;
  for (int video = 0; video < 5; ++video) {
    // Waiting for ShowGetItem on top of the dialog matters, because back must close the reward
    // display and not the dialog beneath it.
    Play("tap Watch\nwait 1\nuntil popups [\"FreeGoldDialog\", \"ShowGetItem\"]\nwait 0.5\nback\nwait 1.5");
    EXPECT_EQ(Gold() - before, paid[video]) << "video " << video + 1;
    before = Gold();
  }
  // The chest's display closes the popup, and the button goes with the day's last video.
  Play(
      "expect popups []\nexpect Other.freeGoldCount 5\nexpect Other.freeGoldMaxGetGift 1\nnot expect buttons \"Free\"");
  // One day later the count of videos and the chest's mark are both back at 0, and the offer may
  // be shown again.
  Play("pause 86400");
  EXPECT_TRUE(FreeGoldDialog::CanShow());
  Play("expect Other.freeGoldCount 0\nexpect Other.freeGoldMaxGetGift 0");
}

TEST_F(DailyRewardsTest, TheBankStaysWithinItsCapAndABuyPaysTheBalanceOnceThenEmptiesIt) {
  Play(std::string(kBoxesPaid) + "\nset Other.maxLevel 18\nset Other.openLevel 18\nset Other.signInReceived 1");
  // A sign-in dated today and already received keeps the daily bonus from opening over the bank.
  Play("set Other.signInTime \"2025/03/10 00:00:00\"\nset User.items.Gold 0\nset Other.pigBankGold 2500\nlaunch main");
  PigBankData& bank = PigBankData::instance();
  // The setter returns the balance it has really stored: 9000 is cut to the maximum and -5 is
  // raised to 0.
  EXPECT_EQ(bank.SetPigBankGold(9000), bank.maxGoldReward);
  EXPECT_EQ(bank.SetPigBankGold(-5), 0);
  // One coin below the minimum is not enough to buy.
  bank.SetPigBankGold(bank.mixGoldReward - 1);
  EXPECT_FALSE(bank.IsCanBuy());
  bank.SetPigBankGold(2500);
  EXPECT_TRUE(bank.IsCanBuy());
  Object& pig = *Object::Find("ButtonPig");
  // The animation's player and the picture are separate components of one object, so the pig can
  // stop moving and remain visible.
  auto beckons = [&] { return pig.FindChild("Plate/ImageAnimator")->Get<ClipPlayer>()->Enabled(); };
  EXPECT_TRUE(beckons());
  EXPECT_TRUE(pig.FindChild("Plate/ImageAnimator")->Get<Image>()->Enabled());
  Play("store fail\nuntil popups [\"PigBankDialog\"]\nwait 1\ntap Buy\nwait 2\nexpect-error Purchase Failed");
  // A failed purchase leaves the balance whole for the next try.
  EXPECT_EQ(bank.nowGold(), 2500);
  Play("store ok\ntap Buy\nuntil popups [\"PigBankDialog\", \"ShowGetItem\"]\nback\nwait 0.5");
  EXPECT_EQ(Gold(), 2500);
  EXPECT_EQ(bank.nowGold(), 0);
  // Bought out, the pig stops beckoning but stays in sight.
  EXPECT_FALSE(beckons());
  EXPECT_TRUE(pig.FindChild("Plate/ImageAnimator")->Get<Image>()->Enabled());
  // Leaves time for a late second payment, which the unchanged gold then rules out.
  Play("wait 3");
  EXPECT_EQ(Gold(), 2500);
}

// The least the bank can be broken with is marked on the bar where the balance will fill it: a quarter of the way for
// 1000 of 4000.
TEST_F(DailyRewardsTest, TheBanksMinimumStandsWhereTheFillWillReachIt) {
  Play(std::string(kBoxesPaid) + "\nset Other.maxLevel 18\nset Other.openLevel 18\nset Other.signInReceived 1");
  Play("set Other.signInTime \"2025/03/10 00:00:00\"\nset Other.pigBankGold 2500\nlaunch main");
  // The bank opens by itself after the launch. It is closed first, so that the dialog opened by
  // the tap below is built with the limits set in between.
  Play("until popups [\"PigBankDialog\"]\nwait 1\nback\nuntil popups []\nwait 1");
  Global::pConfigurer->nPigMixGoldReward = 1000;
  Global::pConfigurer->nPigMaxGoldReward = 4000;
  Play("tap ButtonPig\nuntil popups [\"PigBankDialog\"]\nwait 1");
  const Object& bar = *Object::Find("PigBankDialog(Clone)/Panel/Progress/Room/Fill");
  Rect span = bar.LocalRect();
  // A quarter of the bar's width is taken in its own space and then turned into a world position,
  // since the mark hangs under another parent.
  float quarter = bar.LocalToWorld({span.min.x + span.Size().x / 4, 0}).x;
  EXPECT_NEAR(Object::Find("PigBankDialog(Clone)/Panel/Min")->Position().x, quarter, 1e-4f);
  EXPECT_EQ(Object::Find("PigBankDialog(Clone)/Panel/Min/MinText")->Get<Label>()->Text(), "+1000");
}

TEST_F(DailyRewardsTest, ABankOfferedForWantOfGoldAndLeftUnboughtHandsOnToTheWheelOrFreeGold) {
  // The reason for opening the bank decides whether anything follows, and the spins left decide
  // what: with 3 spins the wheel opens, with 0 it gives way to free gold.
  struct Case {
    ShopOpenType reason;
    int spinsLeft;
    const char* next;
  } cases[] = {
      {ShopOpenType::BuyLife, 3, R"(["TurntableDialog"])"},
      {ShopOpenType::AddMove, 0, R"(["FreeGoldDialog"])"},
      {ShopOpenType::Click, 3, "[]"},     // a tap opened it
      {ShopOpenType::GameFail, 3, "[]"},  // the pre-fail panel's own offers follow
  };
  Play(std::string(kBoxesPaid) + "\nset Other.maxLevel 18\nset Other.openLevel 18\nset Other.signInReceived 1");
  // A sign-in date far ahead of the clock counts as received, so the daily bonus doesn't mix with
  // the popups expected below.
  Play("set Other.signInTime \"2099/01/01 00:00:00\"\nset Other.pigBankGold 100\nlaunch main\nwait 2");
  for (const Case& c : cases) {
    DB::Other_->TurntableNum(c.spinsLeft);
    GUIManager::addPop<PigBankDialog>().show(c.reason);
    Play("until popups [\"PigBankDialog\"]\nwait 0.5\nback\nwait 1");
    Play(std::string("expect popups ") + c.next);
    // The popup that followed is closed as well, so that the next case starts from an empty
    // screen.
    if (std::string_view(c.next) != "[]") Play("back\nwait 1\nexpect popups []");
  }
}

}  // namespace
}  // namespace popcove
