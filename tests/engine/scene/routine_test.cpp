/*
 * Checks on which frame a routine resumes and what ends it early. Actor holds the routines, and
 * they leave their trace in its frame list and counter, which the tests read after running frames.
 * The last test shares the same frame clock but looks at how pointer events are spread over
 * frames.
 */
#include <gmock/gmock.h>

#include "engine/app/input.h"
#include "engine/app/time.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;

struct Actor : Component {
  void Mark() { frames.push_back(Time::FrameCount()); }

  Routine Inner() {
    co_await NextFrame();
    Mark();
  }
  Routine EveryWait() {
    Mark();
    co_await Seconds(1);
    Mark();
    co_await Inner();
    co_await EndOfFrame();
    Mark();
    co_await Until([this] { return go; });
    Mark();
    // The condition already holds here, so the wait must end within the same frame.
    co_await Until([this] { return go; });
    Mark();
  }
  Routine CountSteps() {
    // The count goes up after the wait, so it equals the steps seen: 50 in a second.
    for (;; ++count) co_await FixedStep();
  }
  Routine StopsItself(std::shared_ptr<int>) {
    // Waiting a frame gives StartRoutine time to return, so that the handle is filled in before it
    // is used.
    co_await NextFrame();
    handle.Stop();
    // Stopping does not cut the routine off mid-line. It runs on to its next wait and never comes
    // back from there, so the count ends at 1.
    ++count;
    co_await Inner();
    ++count;
  }

  std::vector<std::int64_t> frames;
  RoutineHandle handle;
  int count = 0;
  bool go = false;
};

struct RoutineTest : EngineTest {
  Ref<Actor> actor = Object::Create("actor").Add<Actor>();
};

TEST_F(RoutineTest, EachWaitEndsOnItsFrame) {
  RoutineHandle routine = actor->StartRoutine(actor->EveryWait());
  RunFrames(70);
  EXPECT_TRUE(routine.IsRunning());
  actor->go = true;
  RunFrames();
  // The first part runs inside StartRoutine, on frame 0. One second is 60 frames, the inner wait
  // adds one, the end of that frame is still 61, and the condition is met on 71.
  EXPECT_THAT(actor->frames, ElementsAre(0, 60, 61, 61, 71, 71));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, SurvivesDisablingButNotDeactivationOrDestruction) {
  actor->StartRoutine(actor->CountSteps());
  actor->Enabled(false);
  RunSeconds(1);
  EXPECT_EQ(actor->count, 50);

  actor->Active(false);
  // Activating again does not revive a routine that deactivation ended.
  actor->Active(true);
  RunSeconds(1);
  EXPECT_EQ(actor->count, 50);

  actor->StartRoutine(actor->CountSteps());
  actor->Self().Destroy(0.1);
  RunSeconds(1);
  // Destroyed after 0.1 seconds, the new routine adds 5 steps to the 50.
  EXPECT_EQ(actor->count, 55);
}

TEST_F(RoutineTest, CanStopItselfAndThenFreesItsLocals) {
  auto local = std::make_shared<int>();
  actor->handle = actor->StartRoutine(actor->StopsItself(local));
  RunFrames(5);
  EXPECT_EQ(actor->count, 1);
  EXPECT_TRUE(actor->frames.empty());
  // The routine held the second reference as its argument, so a count of one shows that its state
  // has been freed.
  EXPECT_EQ(local.use_count(), 1);
}

TEST_F(RoutineTest, AQuickTapIsSeenAsAPressAndThenARelease) {
  using enum PointerInput::Phase;
  // All three arrive before a single frame. The release is kept for the following frame, since a
  // game that looks once a frame would otherwise miss the tap.
  for (auto event : {PointerInput{Press, {1, 1}}, {Release, {2, 2}}, {Move, {9, 9}}}) Input::Post(event);
  RunFrames();
  EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
  RunFrames();
  EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vec2(2, 2));
}

}  // namespace
}  // namespace popcove
