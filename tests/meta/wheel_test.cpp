/*
 * Checks where the wheel stops, what it pays, and when spins are offered, used up and refilled.
 * Apart from the stop angles, which are plain arithmetic, the tests start from the save in kLaunch
 * and drive the launched game. The winning sector is worked out from the drawn positions and not
 * asked of the wheel, so a picture that disagrees with the payout fails.
 */
#include <cmath>

#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/scene/object.h"
#include "meta/wheel/turntable.h"
#include "meta/wheel/turntable_dialog.h"
#include "meta/wheel/turntable_mng.h"
#include "support/play_test.h"
#include "ui/level/menu_manager.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// Level 12 with every map box paid and the day's bonus taken, so that nothing else opens on the main screen.
constexpr char kLaunch[] = R"(set Other.maxLevel 12
set Other.openLevel 12
set Level.levelInfoData "{\"l1\":{\"starCount\":1,\"isBoxRewards\":1},\"l2\":{\"starCount\":1,\"isBoxRewards\":1},\"l3\":{\"starCount\":1,\"isBoxRewards\":1},\"l4\":{\"starCount\":1,\"isBoxRewards\":1},\"l5\":{\"starCount\":1,\"isBoxRewards\":1},\"l6\":{\"starCount\":1,\"isBoxRewards\":1},\"l7\":{\"starCount\":1,\"isBoxRewards\":1},\"l8\":{\"starCount\":1,\"isBoxRewards\":1},\"l9\":{\"starCount\":1,\"isBoxRewards\":1},\"l10\":{\"starCount\":1,\"isBoxRewards\":1},\"l11\":{\"starCount\":1,\"isBoxRewards\":1}}"
set User.items.Gold 0
set Other.signInReceived 1
set Other.signInTime "2099/01/01 00:00:00")";

class WheelTest : public PlayTest {
 protected:
  // The sector nearest the pointer, straight above the wheel's centre.
  static const TurntableItem* UnderPointer() {
    // The wheel must be on screen when this is called, since positions are measured from its hub.
    const Object* hub = Object::Find("Hub");
    const TurntableItem* nearest = nullptr;
    // Larger than any angle in radians, so the first sector is always taken; null comes back only
    // when there are no sectors.
    float best = 1e9f;
    for (TurntableItem* sector : Object::FindAllOfType<TurntableItem>()) {
      Vec2 arm = sector->Self().Position() - hub->Position();
      // With x passed first, atan2 measures from straight up: an arm of (0, 1) gives 0 and one of
      // (1, 0) a quarter turn. The absolute value treats both sides alike.
      float off = std::abs(std::atan2(arm.x, arm.y));
      if (off < best) best = off, nearest = sector;
    }
    return nearest;
  }
};

TEST_F(WheelTest, EveryStopLeavesItsOwnSectorUnderThePointer) {
  for (int id = 1; id <= 8; ++id) {
    // The jitter shifts the stop within a sector, so both ends of its range are tried for each id.
    for (int jitter = -5; jitter <= 4; ++jitter) {
      // Sector k is drawn at 50.75 + 45 - 45 (k - 1) degrees; the wheel's turn adds to it.
      float at = std::fmod(95.75f - 45.0f * (id - 1) + Turntable::StopAngle(id, jitter), 360.0f);
      // fmod keeps the sign of its first argument, so -270 has to be lifted to 90 before it is
      // compared.
      if (at < 0) at += 360;
      // Straight up is 90 degrees. Eight sectors take 45 degrees each, so less than 22.5 from the
      // middle is still inside the sector.
      EXPECT_LT(std::abs(at - 90), 22.5f) << "id " << id << " jitter " << jitter;
    }
  }
}

TEST_F(WheelTest, ADayHasItsFreeSpinThenVideoSpinsAndEachPaysTheSectorUnderThePointer) {
  Play(kLaunch);
  Play("launch main\nwait 2\ntap ButtonLuck\nwait 1\nexpect texts \"Spin\"");
  for (int spin = 0; spin < 3; ++spin) {
    // Read again for each spin, because the earlier ones may have paid gold.
    int gold = DB::User_->getItem(MyItemType::Gold);
    Play(spin == 0 ? "tap Free" : "tap Ad");
    // Back during the turn must not close the dialog, or the spin would lose its reward popup.
    Play("wait 1\nback\nexpect popups [\"TurntableDialog\"]\nuntil popups [\"TurntableDialog\", \"ShowGetItem\"]");
    const TurntableItem* sector = UnderPointer();
    ASSERT_TRUE(sector);
    Play("wait 0.5\nback\nwait 2");
    // Only a sector that pays nothing but gold, kind 0, is compared by amount; the others are
    // covered by the reward event.
    if (sector->rew.size() == 1 && sector->rew[0][0] == 0) {
      EXPECT_EQ(DB::User_->getItem(MyItemType::Gold), gold + sector->rew[0][1]) << "spin " << spin;
    }
    Play("expect-event LuckyWheel_Reward");
  }
  Play("expect Other.turntableNum 0\nexpect texts \"No spins left today. Come back tomorrow!\"\ntap Close\nwait 1");
  Play("not expect buttons \"Spin\"");
}

TEST_F(WheelTest, SpinsRefillOnANewDayButNotWhenTheClockGoesBack) {
  Play(kLaunch);
  // The refill was stored on the day the game is launched, so the one spin left stays one. After
  // 86400 seconds, a full day, the count is 3 again.
  Play("set Other.turntableNum 1\nset Other.turntableTime \"2025/03/10 00:00:00\"\nlaunch main\nwait 1");
  EXPECT_EQ(Global::pTurntable->GetNum(), 1);
  Play("pause 86400");
  EXPECT_EQ(Global::pTurntable->GetNum(), 3);
  DB::Other_->TurntableNum(0);
  // The stored day is now ahead of the clock, as after setting the clock back, and that must not
  // bring new spins.
  DB::Other_->TurntableTime("2025/03/14 00:00:00");
  EXPECT_EQ(Global::pTurntable->GetNum(), 0);
  // A date that cannot be read counts as a new day, so a damaged save refills the wheel and does
  // not lock it.
  DB::Other_->TurntableTime("not a date");
  EXPECT_EQ(Global::pTurntable->GetNum(), 3);
}

TEST_F(WheelTest, WithoutItsTableTheWheelIsNotOfferedAndTheOffersGoOnToFreeGold) {
  Play(kLaunch);
  Play("launch main\nwait 2\nexpect buttons \"Spin\"");
  // The table is emptied after launch, when the button is already there. The chain of offers must
  // pass over the wheel to the next one.
  Global::pTurntable->cfgs.clear();
  EXPECT_FALSE(TurntableDialog::CanShow());
  MenuManager::WhenShopOrGoldPigClose(ShopOpenType::BuyLife);
  Play("wait 1\nexpect popups [\"FreeGoldDialog\"]");
}

TEST_F(WheelTest, ASkippedVideoLeavesTheSpinToBeHad) {
  Play(kLaunch);
  Play("launch main\nwait 2\ntap ButtonLuck\nwait 1\ntap Free\nuntil popups [\"TurntableDialog\", \"ShowGetItem\"]");
  // The free spin leaves 2. The skipped video must not lower that, and the next one, watched to
  // its end, brings it to 1.
  Play("wait 0.5\nback\nwait 2\nads skip\ntap Ad\nwait 2\nexpect Other.turntableNum 2\nads ok\ntap Ad\nwait 1");
  Play("until popups [\"TurntableDialog\", \"ShowGetItem\"]\nexpect Other.turntableNum 1");
}

TEST_F(WheelTest, OpenedAsAnOfferItsLastSpinTakesTheWheelButtonAway) {
  Play(kLaunch);
  Play("launch main\nwait 2");
  DB::Other_->TurntableNum(1);
  // The dialog is opened directly and not from the main screen's button, which still has to vanish
  // when the last spin is used, even with popups open.
  GUIManager::addPop<TurntableDialog>();
  Play("wait 1\ntap Ad\nuntil popups [\"TurntableDialog\", \"ShowGetItem\"]");
  EXPECT_FALSE(Object::Find("MainSceneButtons(Clone)/Right/ButtonLuck"));
  Play("expect texts \"No spins left today. Come back tomorrow!\"");
}

}  // namespace
}  // namespace popcove
