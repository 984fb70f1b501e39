/*
 * Covers the timing services: singletons, delays and ticks, the event bus, and the cycle that
 * stores flags and timers in the preferences. Callbacks append letters to one shared string, so a
 * test reads both the number and the order of calls. Time moves only when a test runs frames or
 * changes the clock. An entry is identified by its owner and method, and it normally ends with its
 * owner.
 */
#include "core/timing/timer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/events/event_bus.h"
#include "core/timing/time_cycle.h"
#include "engine/save/prefs.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string calls;

struct Caller : Component {
  void A() { calls += 'a'; }
  void B() { calls += 'b'; }
  void HearA(EEvent::Param) { A(); }
  void HearB(EEvent::Param param) { calls += param.AsBool() ? 'B' : 'b'; }
};

class TimerTest : public EngineTest {
 protected:
  std::string CallsIn(double seconds) {
    RunSeconds(seconds);
    // Reading also empties the string, so each check sees only the calls since the previous one.
    return std::exchange(calls, "");
  }

  GTimer& timer = GTimer::ins();
  Object& object = Object::Create("Caller");
  Caller& caller = object.Add<Caller>();
  Action a{&caller, &Caller::A};
  Action b{&caller, &Caller::B};
};

TEST_F(TimerTest, ASingletonCanBeUsedFromItsOwnSetup) {
  struct Service : GSingleton<Service> {
    // Setup asks for the instance that is still being set up, so ins() must return it here without
    // deadlock or a second Setup.
    void Setup() override { ++ins().setups; }
    int setups = 0;
  };
  Service::ins();
  EXPECT_EQ(Service::ins().setups, 1);
}

TEST_F(TimerTest, ASingletonIsSetUpOnceWhenThreadsRaceForIt) {
  struct Slow : GSingleton<Slow> {
    void Setup() override {
      // Holds Setup open long enough for the other threads to arrive while it is running.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ++setups;
    }
    std::atomic<int> setups = 0;
  };
  std::vector<std::jthread> threads;
  threads.reserve(4);
  for (int i = 0; i < 4; ++i) threads.emplace_back([] { Slow::ins(); });
  // Destroying a jthread joins it, so all four calls are over before the count is read.
  threads.clear();
  EXPECT_EQ(Slow::ins().setups, 1);
}

TEST_F(TimerTest, AddingADelayAgainRestartsIt) {
  // A delay of zero is never called: no "b" turns up below.
  timer.addDelay(b, 0);
  timer.addDelay(a, 1);
  EXPECT_EQ(CallsIn(0.5), "");
  // A new Action with the same owner and method matches the old entry and replaces its deadline:
  // 0.5 + 1 = 1.5 seconds, so nothing has run at 1.4.
  timer.addDelay({&caller, &Caller::A}, 1);
  EXPECT_EQ(CallsIn(0.9), "");
  EXPECT_EQ(CallsIn(3), "a");
}

TEST_F(TimerTest, TicksKeepTheirCountAndDoNotDrift) {
  timer.addTick(a, 1, 3);
  timer.addTick(b, 1, GTimer::kForever);
  // Three rounds of both give "ababab", then b goes on alone for two.
  EXPECT_EQ(CallsIn(5), "abababbb");
  // Exactly 120 calls in 120 seconds: what a frame overshoots must not add up from tick to tick.
  EXPECT_EQ(CallsIn(120).size(), 120u);
  timer.removeTick(b);
  // A count of 0 still gives one call.
  timer.addTick(a, 1, 0);
  EXPECT_EQ(CallsIn(3), "a");
}

TEST_F(TimerTest, CallsMayAddAndRemoveEntries) {
  // Runs while due entries are being processed: it removes a, due at the same moment, before its
  // turn and adds b. So a never runs, and b comes in the following second.
  auto swap = [this] {
    timer.removeDelay(a);
    timer.addDelay(b, 0.001f);
  };
  timer.addDelay({&caller, swap}, 1);
  timer.addDelay(a, 1);
  EXPECT_EQ(CallsIn(1), "");
  EXPECT_EQ(CallsIn(1), "b");
}

TEST_F(TimerTest, OnlyAForcedDelayOutlivesItsOwner) {
  timer.addTick({&caller, [] { calls += "tied"; }}, 1, GTimer::kForever, &object);
  timer.addDelay(a, 1);
  timer.addDelayForceExecute(b, 1);
  // Forced delays aren't merged as plain ones are, so b runs twice, even though its owner is gone.
  timer.addDelayForceExecute(b, 1);
  object.Destroy();
  EXPECT_EQ(CallsIn(3), "bb");
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("willExecuteTick is 'null'")));
}

TEST_F(TimerTest, ResumingTellsHowLongThePauseWas) {
  services.clock.RunTime({});
  timer.onPauseResume.Add([](int seconds) { calls += std::to_string(seconds); });
  services.StayAway(TimeSpan::Seconds(75));
  EXPECT_EQ(calls, "75");
}

TEST_F(TimerTest, TheBusCallsEachHandlerOnceNewestFirst) {
  constexpr EEventName kEvent = EEventName::ShowLampCancel;
  Object& condition = Object::Create("Condition");
  EEvent::Register(kEvent, {&caller, &Caller::HearA}, &condition);
  EEvent::Register(kEvent, {&caller, &Caller::HearB});
  // Registering HearA again changes nothing: it keeps its older place and stays tied to the
  // condition.
  EEvent::Register(kEvent, {&caller, &Caller::HearA});
  condition.Destroy();
  // Destroy takes effect only once frames run, so HearA is still called here, after the newer
  // HearB.
  EEvent::Execute(kEvent, true);
  EXPECT_EQ(CallsIn(0.1), "Ba");

  // The condition is gone by now and HearA with it; without a parameter HearB reads false and adds
  // a small "b".
  EEvent::Execute(kEvent);
  EXPECT_EQ(CallsIn(0), "b");

  EEvent::Remove(kEvent, {&caller, &Caller::HearA});
  // Removed first, HearA now registers as the newest and is called before HearB.
  EEvent::Register(kEvent, {&caller, &Caller::HearA});
  EEvent::Execute(kEvent);
  // Without a handler Remove clears the whole event, so the last Execute adds nothing.
  EEvent::Remove(kEvent);
  EEvent::Execute(kEvent);
  EXPECT_EQ(CallsIn(0), "ab");
}

using TimeCycleTest = EngineTest;

TEST_F(TimeCycleTest, MidnightRenewsDailyFlagsOnly) {
  services.clock.Now({2025, 3, 10, 23, 59, 50});
  GTimeCycle& cycle = GTimeCycle::ins();
  cycle.onNewDay.Add([] { calls += "day"; });
  EXPECT_EQ(cycle.secondsToNextDay, 10);
  cycle.setEverydayState("X");
  cycle.setOnceState("Y", false);
  EXPECT_FALSE(cycle.getEverydayState("X"));

  RunSeconds(15);
  EXPECT_EQ(calls, "day");
  // Fifteen seconds from 23:59:50 ends five seconds into the new day.
  EXPECT_EQ(cycle.secondsToNextDay, 24 * 3600 - 5);
  EXPECT_TRUE(cycle.getEverydayState("X"));
  EXPECT_EQ(
      Prefs::GetString(GTimeCycle::KEY),
      R"({"daysNewTime":70,"stateOnce":{"dY":false},"stateEveryday":{"dX":true},"timerOnce":{},"timerEnergy":{}})");
}

TEST_F(TimeCycleTest, TimersFollowRunTimeAndKeepTheirGrid) {
  GTimeCycle& cycle = GTimeCycle::ins();
  cycle.setTimer("once", 200);
  // A running timer isn't set again: 200 - 190 leaves 10, which 50 could not.
  cycle.setTimer("once", 50);
  cycle.setTimerEnergy("spin", 60);
  services.clock.Jump(TimeSpan::Seconds(190));
  // Changing the date must not move timers; only the jump of run time counts.
  services.clock.Now({2030, 1, 1});

  EXPECT_EQ(cycle.getTimer("once", 100), 10);
  // The second argument caps the answer: 10 seconds remain, but 4 is returned.
  EXPECT_EQ(cycle.getTimer("once", 4), 4);
  EXPECT_EQ(cycle.getTimer("never", 100), 0);
  int round = 0;
  // 190 seconds hold three rounds of 60 and 10 seconds of a fourth, leaving 50. Reading uses the
  // rounds up, so the next call reports 0 and the same 50.
  EXPECT_EQ(cycle.getTimerEnergy("spin", round), 50);
  EXPECT_EQ(round, 3);
  EXPECT_EQ(cycle.getTimerEnergy("spin", round), 50);
  EXPECT_EQ(round, 0);
}

TEST_F(TimeCycleTest, DamagedPartsOfTheSaveAreDropped) {
  // A null section reads as empty, so Y is true, and timers that are null or have a zero step are
  // removed from the save. The intact daily flag survives.
  Prefs::SetString(GTimeCycle::KEY, R"({"daysNewTime":69,"stateOnce":null,"stateEveryday":{"dX":false},
                                        "timerEnergy":{"dspin":{"nextTime":1,"delta":0},"dnull":null}})");
  GTimeCycle& cycle = GTimeCycle::ins();
  int round = 0;
  EXPECT_EQ(cycle.getTimerEnergy("spin", round), 0);
  EXPECT_TRUE(cycle.getOnceState("Y"));
  EXPECT_FALSE(cycle.getEverydayState("X"));
  EXPECT_THAT(Prefs::GetString(GTimeCycle::KEY), HasSubstr(R"("timerEnergy":{})"));
}

TEST(TimeFormatTest, HoursShowOnlyWhenNeededOrAskedFor) {
  EXPECT_EQ(GTimeCycle::GetFormatTime(59), "00:59");
  EXPECT_EQ(GTimeCycle::GetFormatTime(-7), "00:00");
  // 3725 is 3600 + 2 * 60 + 5. Negative times show as zero, and hours may take more than two
  // digits.
  EXPECT_EQ(GTimeCycle::GetFormatTime(3725), "01:02:05");
  EXPECT_EQ(GTimeCycle::GetFormatTime(5, true), "00:00:05");
  EXPECT_EQ(GTimeCycle::GetFormatTime(360000), "100:00:00");
}

}  // namespace
}  // namespace popcove
