/*
 * Checks clip playback by running whole frames on a small object tree and reading back positions,
 * scale, alpha and event notes. The fixture builds a figure with one arm, and the tests move that
 * arm through a clip player or through an animator's states. Frame counts rest on 60 frames making
 * one second.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/draw/image.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;

class ClipPlayerTest : public EngineTest {
 protected:
  static Clip Rise() { return Clip().MoveY("Arm", {{0, 0}, {1, 60, Ease::Linear}}); }
  Action Note(std::string what) {
    return {this, [this, what = std::move(what)] { notes.push_back(what); }};
  }

  Object& object = Object::Create("Figure");
  Object& arm = object.AddChild("Arm", {5, 100});
  std::vector<std::string> notes;
};

TEST_F(ClipPlayerTest, KeysAreRelativeToRestAndTheNextClipRestoresWhatItLeavesOut) {
  auto& image = arm.Add<Image>();
  arm.LocalScale(2);
  auto& player = object.Add<ClipPlayer>();
  player.AddClip("rise", Rise().Alpha("Arm", {{0, 0.25f}})).AddClip("grow", Clip().Scale("Arm", {{0, 1.5f}}));
  player.Play("rise");
  EXPECT_EQ(image.Alpha(), 0.25f);
  RunFrames(30);
  // Half of the one-second rise adds 30 to the rest height of 100. The next clip's key of 1.5
  // multiplies the rest scale of 2 into 3, and height and alpha go back to rest because it has no
  // keys for them.
  EXPECT_NEAR(arm.LocalPosition().y, 130, 0.01f);
  player.Play("grow");
  EXPECT_EQ(arm.LocalPosition(), Vec2(5, 100));
  EXPECT_EQ(arm.LocalScale(), Vec2(3, 3));
  EXPECT_EQ(image.Alpha(), 1);
}

TEST_F(ClipPlayerTest, EventsAtBothEndsFireOnceARoundInEveryWrapMode) {
  auto& player = object.Add<ClipPlayer>();
  player.AddClip("rise", Rise());
  player.AddEvent("rise", 1, Note("end"));
  player.AddEvent("rise", 0, Note("start"));
  player.Speed("rise", 2);
  for (Wrap wrap : {Wrap::Once, Wrap::ClampForever, Wrap::Loop}) {
    notes.clear();
    player.WrapMode("rise", wrap);
    player.Play("rise");
    // At double speed a round takes 30 frames, so 75 frames make two and a half: a loop starts at
    // 0, 30 and 60 and ends at 30 and 60.
    RunFrames(75);
    EXPECT_EQ(std::ranges::count(notes, "start"), wrap == Wrap::Loop ? 3 : 1);
    EXPECT_EQ(std::ranges::count(notes, "end"), wrap == Wrap::Loop ? 2 : 1);
    EXPECT_EQ(player.IsPlaying(), wrap != Wrap::Once);
  }
}

TEST_F(ClipPlayerTest, AnEventAtTheEndMayStartTheClipAgain) {
  auto& player = object.Add<ClipPlayer>(Rise());
  player.AddEvent("default", 1, {&player, [&player] { player.Play(); }});
  // The first 60 frames end the round and fire the event, which leaves 30 frames for the second.
  RunFrames(90);
  EXPECT_NEAR(player.Time("default"), 0.5f, 0.001f);
}

TEST_F(ClipPlayerTest, AnAnimatorEntersItsDefaultStateAndFollowsThen) {
  auto& animator = object.Add<Animator>().Default("idle", Rise().Looping()).State("tip", Rise().Then("idle"));
  RunFrames();
  EXPECT_TRUE(animator.IsPlaying("idle"));
  animator.Play("tip");
  RunFrames(60);
  EXPECT_TRUE(animator.IsPlaying("idle"));
  animator.Play("tip");
  // Switching the object off and on enters the default state again instead of resuming "tip".
  object.Active(false);
  object.Active(true);
  EXPECT_TRUE(animator.IsPlaying("idle"));
}

TEST_F(ClipPlayerTest, MisspeltNamesAreReported) {
  auto& player = object.Add<ClipPlayer>();
  player.AddClip("strict", Clip().Scale("Leg", {{0, 2}})).AddClip("easy", Clip().Scale("Hat", {{0, 2}}).WherePresent());
  for (const char* name : {"strict", "easy", "absent"}) player.Play(name);
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("Leg"), testing::HasSubstr("absent")));
}

}  // namespace
}  // namespace popcove
