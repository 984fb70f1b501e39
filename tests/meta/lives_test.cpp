/*
 * Checks how lives are spent, come back with time and give way to a period of unlimited lives. The
 * saved records are set before launch, lives are then taken through Spend, and the script's pause
 * moves time on. Results are read both from the saved records and from the managers that work on
 * them.
 */
#include "data/records/db.h"
#include "engine/app/input.h"
#include "meta/lives/energy_infinite_timer.h"
#include "meta/lives/physical_mgr.h"
#include "support/play_test.h"

namespace popcove {
namespace {

using enum MyItemType;
using LivesTest = PlayTest;

// Takes one life through the manager and returns false when there is none to take.
bool Spend() { return PhysicalMgr::instance->DeductionPhysical(1, true); }

TEST_F(LivesTest, APeriodStartsOnlyBelowTheCapAndLaterSpendsKeepIt) {
  // Six is one above the cap. The first Spend goes from 6 to 5, which is still full, so no start
  // time is stored; the second goes from 5 to 4 and starts the period.
  Play("set User.items.Energy 6\nlaunch main");
  Spend();
  EXPECT_EQ(PhysicalMgr::GetPhysicalTime(), "");
  Spend();
  const std::string start = PhysicalMgr::GetPhysicalTime();
  Play("pause 600");
  Spend();
  EXPECT_EQ(PhysicalMgr::GetPhysicalTime(), start);
  // 600 + 1201 = 1801 seconds after the start, just over half an hour, one life is back: 3 becomes
  // 4. Had the third Spend restarted the period, only 1201 seconds would count and the player
  // would still have 3.
  Play("pause 1201\nexpect User.items.Energy 4");
}

TEST_F(LivesTest, WithoutALifeThePlayerIsOfferedSome) {
  Play("set User.items.Energy 0\nlaunch main");
  EXPECT_FALSE(Spend());
  // A refused spend must leave the count at 0 and not take it below.
  Play("until popups [\"BuyLifePanel\"]\nexpect User.items.Energy 0");
}

TEST_F(LivesTest, UnlimitedLivesFillAddUpAndRunOut) {
  Play("set User.items.Energy 1\nlaunch main");
  DB::User_->changeItem(EnergyInfinite, 20);
  // Spending succeeds but costs nothing while lives are unlimited, which is why the filled count
  // of 5 is still there afterwards.
  EXPECT_TRUE(Spend());
  Play("expect User.items.Energy 5\npause 600");
  DB::User_->changeItem(EnergyInfinite, 30);
  // Grants add to what is left: 20 minutes less the 10 that passed, plus 30, makes 40.
  EXPECT_NEAR(EnergyInfiniteTimer::ins().getSeconds(), 40 * 60, 2);
  // 2390 of the 2400 seconds pass first, so the period must still be running with ten seconds to
  // go.
  Play("pause 2390\nnot expect texts \"Full\"\nuntil User.items.EnergyInfinite 0\nexpect texts \"Full\"");
  Spend();
  // With the period over, a spend costs a life again and the normal refill of about half an hour
  // brings it back to 5.
  Play("pause 1801\nexpect User.items.Energy 5");
}

TEST_F(LivesTest, UnlimitedLivesNeverOutlastTheMinutesGranted) {
  // The stored end lies years ahead, but only 10 minutes were granted, so the timer must show 600
  // seconds.
  Play("set User.items.EnergyInfinite 10\nset User.energyInfiniteTime \"2030/01/01 00:00:00\"\nlaunch main");
  EXPECT_NEAR(EnergyInfiniteTimer::ins().getSeconds(), 600, 1);
}

TEST_F(LivesTest, AReminderDueLateInTheEveningWaitsForTheMorning) {
  // 32400 seconds are nine hours, which puts the spend in the evening. The reminder for the
  // refilled life must then carry nine o'clock of the next morning.
  Play(R"(set User.items.Energy 4
          launch main
          pause 32400
          wait 0.1)");
  Spend();
  Play("pause 1\nexpect answer.notifications {\"id\": 1, \"time\": \"2025-03-11 09:00:00\"}");
}

#ifndef POPCOVE_DEVELOPER
// Built only without POPCOVE_DEVELOPER. Three lives leave room both ways, so a key that adds or
// removes one would show.
TEST_F(LivesTest, NoKeyChangesLives) {
  Play("set User.items.Energy 3\nlaunch main");
  for (char key : {'p', 'o'}) {
    Input::Post(KeyInput{Key{key}});
    Play("wait 0.1\nexpect User.items.Energy 3");
  }
}
#endif

}  // namespace
}  // namespace popcove
