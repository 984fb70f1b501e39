/*
 * Checks tweens at exact frames, at 60 to the second, so each expected value can be worked out
 * from the elapsed time. The fixture offers one target, a linear slide along x and a note that
 * records when a callback ran. Tests on values run part of the way, look, and then run to the end.
 * Tests on lifetime let several tweens run out and compare the notes, where a missing entry
 * matters as much as a present one.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Tween SlideTo(float x, float seconds) { return Tweens::LocalMoveX(object, x, seconds).Ease(Ease::Linear); }
  float X() const { return object.LocalPosition().x; }
  Action Note(std::string what) {
    // The fixture is named as the owner, so destroying a tween's target does not silence the note
    // by itself.
    return {this, [this, what = std::move(what)] { notes.push_back(what); }};
  }

  Object& object = Object::Create("Target");
  std::vector<std::string> notes;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  constexpr int kSteps = 1000;
  // Stops before Hold, so that curve is left out of the check.
  for (int index = 0; index < static_cast<int>(Ease::Hold); ++index) {
    auto at = [index](int step) { return Eased(static_cast<Ease>(index), static_cast<float>(step) / kSteps); };
    // Neighbouring samples are 0.001 apart in time, so a difference of 0.02 still allows a slope
    // of 20 for the steep curves.
    for (int step = 0; step < kSteps; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.02f) << index << " at " << step;
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTheExactFrame) {
  Tween tween = Tweens::LocalMoveX(object, 110, 0.3f).Delay(0.5f).OnComplete(Note("done"));
  RunFrames(10);
  // Moved during the delay: the tween must start from 10, not from the place the object had when
  // the tween was made.
  object.LocalPosition({10, 7});
  RunFrames(29);
  // 39 frames are 0.65 seconds, halfway through the 0.3 after the delay. The default curve has
  // covered three quarters by then: 10 + 0.75 * 100 = 85.
  EXPECT_NEAR(X(), 85, 0.01f);
  RunFrames(8);
  EXPECT_TRUE(tween.IsActive());
  RunFrames(1);
  // 48 frames are exactly 0.8 seconds. The y set by hand survives because only x is driven.
  EXPECT_EQ(object.LocalPosition(), Vec2(110, 7));
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp) {
  struct Case {
    Loop kind;
    float inSecondLoop;
    float atEnd;
  };
  for (Case each : {Case{Loop::Restart, 2.5f, 10}, Case{Loop::Yoyo, 7.5f, 0}, Case{Loop::Incremental, 12.5f, 20}}) {
    object.LocalPosition({});
    SlideTo(10, 1).Loops(2, each.kind);
    // 75 frames are 1.25 seconds, a quarter into the second loop: 2.5 when starting over, 10 - 2.5
    // on the way back, 10 + 2.5 when adding up.
    RunFrames(75);
    EXPECT_NEAR(X(), each.inSecondLoop, 0.01f);
    RunFrames(60);
    EXPECT_EQ(X(), each.atEnd);
  }
}

TEST_F(TweenTest, FromJumpsAtOnceAndComesBack) {
  object.LocalPosition({5, 0});
  // From swaps the ends, so the object jumps to 5 + 10 = 15 without waiting for the delay and
  // travels back to 5.
  Tween tween = SlideTo(10, 1).Relative().From().Delay(1);
  EXPECT_EQ(X(), 15);
  tween.Complete();
  EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, PunchSwingsBothWaysAndLeavesNoTrace) {
  object.LocalScale(2);
  Tweens::Punch(object, {-0.2f, -0.2f}, 0.4f, 12, 0.5f);
  std::vector<float> scales;
  for (int frame = 0; frame < 24; ++frame) {
    RunFrames();
    scales.push_back(object.LocalScale().x);
  }
  EXPECT_NEAR(std::ranges::min(scales), 1.8f, 0.01f);
  EXPECT_NEAR(std::ranges::max(scales), 2.075f, 0.01f);
  // Compared exactly, not nearly, so that repeated punches cannot let the scale drift.
  EXPECT_EQ(scales.back(), 2);
}

// One pass lasts a second: slide to 0.5, pause to 0.75, slide to 1. The joined scale starts
// together with the first slide, and "middle" is placed at 0.6 whatever was appended around it.
TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsAndCallbacksFromTheSameStart) {
  Sequence(object)
      .AppendCallback(Note("first"))
      .Append(SlideTo(10, 0.5f))
      .Join(Tweens::Scale(object, 3, 0.25f))
      .AppendInterval(0.25f)
      .Append(SlideTo(30, 0.25f))
      .AppendCallback(Note("last"))
      .InsertCallback(0.6f, Note("middle"))
      .Loops(2)
      .OnComplete(Note("done"));
  RunFrames(40);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(object.LocalScale().x, 3);
  RunFrames(35);
  // A quarter of a second into the second pass the slide is halfway from 0 to 10, so it began at
  // the original place and not at 30, where the first pass ended.
  EXPECT_NEAR(X(), 5, 0.01f);
  RunFrames(45);
  EXPECT_EQ(X(), 30);
  // The completion note comes once, after both passes.
  EXPECT_THAT(notes, ElementsAre("first", "middle", "last", "first", "middle", "last", "done"));
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps) {
  Sequence(object).Append(SlideTo(10, 0.5f)).Append(SlideTo(30, 0.5f)).Loops(2, Loop::Yoyo);
  RunFrames(75);
  // After 1.25 seconds the sequence is a quarter back from its end, at time 0.75, halfway between
  // 10 and 30. At 1.75 it is at time 0.25, halfway to 10.
  EXPECT_NEAR(X(), 20, 0.01f);
  RunFrames(30);
  EXPECT_NEAR(X(), 5, 0.01f);
  RunFrames(15);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrWhenKilled) {
  Object& doomed = Object::Create("Doomed");
  Object& other = Object::Create("Other");
  Tweens::Scale(doomed, 2, 1).OnComplete(Note("target"));
  // The tween has no target here; the owner of its callback decides how long it lives.
  Tweens::Count(0, 9, 1, {&doomed, [](int) {}}).OnComplete(Note("callback's owner"));
  // Slides a living object but belongs to a doomed one, so the sequence and the step inside it
  // must both end.
  Sequence(doomed).Append(SlideTo(10, 1).OnComplete(Note("nested")));
  Tweens::After(1, Note("id")).Id("timer");
  Tweens::Scale(other, 2, 1).OnComplete(Note("killed"));
  Tweens::Scale(object, 2, 1).OnComplete(Note("spared"));
  RunFrames(2);
  doomed.Destroy();
  Tweens::Kill("timer");
  Tweens::Kill(other);
  RunSeconds(2);
  EXPECT_THAT(notes, ElementsAre("spared"));
  // Also shows that the nested slide left nothing running on its target.
  EXPECT_FALSE(Tweens::IsTweening(object));
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndStartTweens) {
  Sequence sequence(object);
  Tween later = Tweens::After(5, Note("later"));
  // Runs while the tweens are being updated: it ends the sequence that is calling it, completes
  // another tween twice, of which only the first counts, and adds a hundred new ones.
  auto meddle = [&] {
    sequence.Kill();
    later.Complete();
    later.Complete();
    for (int i = 0; i < 100; ++i) Tweens::Scale(object, 2, 0.1f);
  };
  sequence.AppendCallback({this, meddle}).AppendCallback(Note("skipped")).OnComplete(Note("skipped"));
  RunSeconds(6);
  EXPECT_THAT(notes, ElementsAre("later"));
  EXPECT_EQ(object.LocalScale().x, 2);
}

TEST_F(TweenTest, ARoutineWaitsForIt) {
  // Captures nothing and takes its needs as parameters, which are kept with the routine's own
  // state while it waits.
  auto routine = [](Object& target, Action then) -> Routine {
    co_await Tweens::Bezier(target, {0, 0}, {2, 4}, {4, 0}, 1).Ease(Ease::Linear);
    then();
  };
  object.Add<Component>().StartRoutine(routine(object, Note("arrived")));
  RunFrames(30);
  // Halfway along the curve the middle point weighs a half and the ends a quarter each: (1 + 1, 2
  // + 0) = (2, 2).
  EXPECT_EQ(object.Position(), Vec2(2, 2));
  EXPECT_TRUE(notes.empty());
  RunFrames(31);
  EXPECT_THAT(notes, ElementsAre("arrived"));
}

}  // namespace
}  // namespace popcove
