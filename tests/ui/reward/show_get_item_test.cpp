/*
 * Plays the reward popup through scripted taps, waits and videos, and compares the player's gold
 * with what it was before. The fixture opens popups whose close action counts into a shared
 * counter, so a test can tell that a reward was paid and that its popup ended once. The later part
 * stops the same boxed reward at several stages, by the back key, a scene change, quitting or a
 * kill, and expects the same total whichever way it ends.
 */
#include "ui/reward/show_get_item.h"

#include "data/config/feature_tables.h"
#include "data/records/db.h"
#include "engine/ports/ads.h"
#include "engine/save/prefs.h"
#include "ui/popup/empty_screen_test.h"
#include "ui/popup/message_panel.h"
#include "ui/reward/my_item.h"

namespace popcove {
namespace {

using enum MyItemType;

class ShowGetItemTest : public EmptyScreenTest {
 protected:
  // A reward still open at the end is granted and closed then, and its close action counts here.
  ~ShowGetItemTest() override { driver.Quit(); }

  // The close action captures the fixture unowned, so the popup has to end before the fixture's
  // members do; the destructor's Quit sees to that.
  ShowGetItem& Open() {
    return GUIManager::addPop<ShowGetItem>(Unowned([this] { ++closes; }));
  }
  int GoldGained() const { return MyItem::GetItem(Gold) - goldBefore; }

  // Read while the fixture is built, before a test opens a popup, so later gains are measured from
  // here.
  const int goldBefore = MyItem::GetItem(Gold);
  int closes = 0;
};

TEST_F(ShowGetItemTest, PlainRewardsAreGrantedAfterASecondAndCountedUpWhereTheyLand) {
  int bombs = MyItem::GetItem(Bomb);
  Open().Show({{Gold, 100}, {Bomb, 2}}, "LuckyWheel");
  // Steps add up from the opening: nothing is granted at 0.9 s, the gold is there at 1.1 s, and
  // the popup is open at 2.1 s but gone at 2.3 s.
  Play("wait 0.9\nexpect texts \"X100\"\nexpect buttons []");
  EXPECT_EQ(GoldGained(), 0);
  Play("wait 0.2\nexpect-event Item_Get {\"GetType\": \"LuckyWheel\"}");
  EXPECT_EQ(GoldGained(), 100);
  EXPECT_EQ(MyItem::GetItem(Bomb), bombs + 2);
  // The gold is already granted, yet the counter still shows the old balance; it climbs by 100
  // only as the items land, and finishes after the popup has closed.
  Play(fmt::format("wait 0.3\nexpect texts \"{}\"\nwait 0.7", goldBefore));
  EXPECT_EQ(closes, 0);
  Play(fmt::format("wait 0.2\nexpect popups []\nuntil texts \"{}\"\nuntil texts []", goldBefore + 100));
  EXPECT_EQ(closes, 1);
}

TEST_F(ShowGetItemTest, WithoutAVideoTheOfferBecomesAClaimButtonThatMustBeTapped) {
  Play("ads none\nwait 1");
  Open().Show({{Gold, 100}}, "FreeGold", RewardBoxType::NONE, "AdCoinBox");
  // Five seconds is far longer than a plain reward takes to pay itself, so the wait for a tap is
  // real.
  Play("wait 5\nnot tap Double");
  EXPECT_EQ(GoldGained(), 0);
  Play("tap Claim\nwait 0.05");
  EXPECT_EQ(GoldGained(), 100);
}

TEST_F(ShowGetItemTest, AVideoThatPaysAfterTheRewardsWereTakenChangesNothing) {
  Open().Show({{Gold, 100}}, "FreeGold", RewardBoxType::NONE, "AdCoinBox");
  Play("ads skip\nwait 0.5\ntap Double\nwait 0.5\ntap Take");
  // Raised by hand after Take, as a late payout would be; the total must stay 100 and not become
  // 200.
  Port<Ads>().onRewarded.Raise();
  Play("wait 0.5\nnot expect texts \"X200\"\nuntil popups []");
  EXPECT_EQ(GoldGained(), 100);
}

TEST_F(ShowGetItemTest, ARowDecidesWhetherThereIsAnOffer) {
  cf_rewardBox row;
  row.reward = "0,50";
  // An ad name alone makes no offer while the row's canAdDouble is unset. The second round sets
  // it, and 50 plus a doubled 100 gives the 150 below.
  Open().ShowByCfg(&row, "MapGiftBox", "MapGiftBox");
  Play("wait 0.5\nexpect buttons []\nuntil popups []");
  row.canAdDouble = 1;
  Open().ShowByCfg(&row, "MapGiftBox");
  Play("wait 0.5\ntap Double\nuntil popups []");
  EXPECT_EQ(GoldGained(), 150);
}

TEST_F(ShowGetItemTest, EquipmentIsNotDoubledAndIsRevealedInPlaceOfTheQueue) {
  Open().Show({{Cloth, 202}, {Launcher, 303}}, "MapGiftBox", RewardBoxType::NONE, "MapGiftBox");
  // Waits in the queue while the equipment is revealed, and must not show up beside it.
  GUIManager::addAutoPop<PopCommon>().show("Queued");
  Play(R"(wait 0.5
          tap Double
          until texts "Captain Pip"
          expect popups ["ShowGetItemEquip"]
          until buttons "Great!"
          tap Great!
          until texts "Tiki Drum"
          back
          wait 0.1
          expect popups [])");
  EXPECT_TRUE(DB::User_->BagClothes.Contains(202));
  EXPECT_TRUE(DB::User_->BagLaunchers.Contains(303));
}

TEST_F(ShowGetItemTest, ARewardThatIsNeverShownIsStillPaid) {
  // With the queue held back the popup never gets its turn, and removing it must still pay the 10.
  GUIManager::SetAutoPopState(false);
  GUIManager::addAutoPop<ShowGetItem>(Unowned([this] { ++closes; })).ShowOne(Gold, 10, "slot");
  GUIManager::RemoveAllAutoPop();
  driver.RunFrames();
  EXPECT_EQ(GoldGained(), 10);

  // Without a canvas the next popup has nowhere to appear; its 5 is paid all the same, 15 in
  // total, and both close actions have run.
  Object::Find("Canvas")->Destroy();
  driver.RunFrames();
  Open().ShowOne(Gold, 5, "slot");
  driver.RunFrames();
  EXPECT_EQ(GoldGained(), 15);
  EXPECT_EQ(closes, 2);
}

struct Stage {
  const char* name;
  const char* reachedBy;
  // Script that leads from the opened box to this stage; empty means no frame has passed.
  int gold;
};
// Lets googletest print a stage by name in place of its raw bytes. It is found through the
// argument's type, so it stays in the namespace of Stage.
void PrintTo(const Stage& stage, std::ostream* out) { *out << stage.name; }

constexpr Stage kStages[] = {
    {"BeforeItsFirstFrame", "", 100},
    {"BoxOpening", "wait 1", 100},
    {"ItemsArriving", "wait 2.3", 100},
    {"Offer", "until buttons \"Get X2\"", 100},
    {"Doubled", "until buttons \"Get X2\"\ntap Double\nuntil texts \"X200\"", 200},
    {"Flying", "until buttons \"Get X2\"\ntap Take\nwait 0.3", 100},
};

class InterruptedRewardTest : public ShowGetItemTest, public testing::WithParamInterface<Stage> {
 protected:
  // Brings the popup to its stage before the test body starts, so each body holds just the
  // interruption.
  InterruptedRewardTest() {
    Open().Show({{Gold, 100}}, "FreeGold", RewardBoxType::boxPurple, "AdCoinBox");
    Play(GetParam().reachedBy);
  }
  void ExpectPaidOnce() {
    EXPECT_EQ(GoldGained(), GetParam().gold);
    EXPECT_EQ(closes, 1);
  }
};

TEST_P(InterruptedRewardTest, ByTheBackKey) {
  Play("back\nexpect popups []\nwait 5");
  ExpectPaidOnce();
}

TEST_P(InterruptedRewardTest, ByAChangeOfScene) {
  Scenes::Load("empty");
  Play("wait 5");
  ExpectPaidOnce();
}

TEST_P(InterruptedRewardTest, ByQuitting) {
  driver.Quit();
  ExpectPaidOnce();
}

// What the next start would find: the gold in the save, and the gold noted as owed.
TEST_P(InterruptedRewardTest, ByAKill) {
  const Json debts = *Json::Parse(Prefs::GetString("OwedRewards"));
  int owed = 0;
  // A debt keeps its items apart from their factor: 100 gold with a scale of 2 is 200 owed.
  for (const Json& debt : debts.AsList())
    owed += static_cast<int>(debt["items"]["Gold"].AsInt() * debt["scale"].AsInt());
  // A save with no gold entry falls back to the starting amount and so counts as nothing gained.
  EXPECT_EQ(Prefs::GetInt("User.items.Gold", goldBefore) - goldBefore + owed, GetParam().gold);
}

// Six stages with four interruptions make 24 tests.
INSTANTIATE_TEST_SUITE_P(Stages, InterruptedRewardTest, testing::ValuesIn(kStages));

}  // namespace
}  // namespace popcove
