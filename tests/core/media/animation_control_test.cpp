/*
 * Plays two short clips through a control and records each callback in one string, so a test
 * checks which listeners ran and in what order. The player is added before the control, to the
 * same object. Each clip lasts 0.2 seconds, so a one-second run carries it past its end.
 */
#include "core/media/animation_control.h"

#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

class AnimationControlTest : public EngineTest {
 protected:
  AnimationControlTest() {
    auto& player = Object::Create("Door").Add<ClipPlayer>();
    player.AddClip("open", Clip().Event(0.1f, "creak").Lasting(0.2f)).AddClip("shut", Clip().Lasting(0.2f));
    control = player.Self().Add<AnimationControl>();
  }

  ClipNotifier::Listener Note(std::string who) {
    return {this, [this, who = std::move(who)](const std::string& name) { trace += who + ":" + name + " "; }};
  }

  Ref<AnimationControl> control;
  std::string trace;
};

TEST_F(AnimationControlTest, TheLatestOneShotRunsOnceAndBeforeThePermanentListener) {
  control->SetEventFinish(Note("always"));
  control->SetEventFrame(Note("frame"));
  control->PlayOnce("shut", Note("replaced"));
  control->Play("open", Note("once"));
  RunSeconds(1);
  EXPECT_EQ(control->PlayName(), "open");
  // Set once "open" is over, so the end of "shut" destroys the control: even a looped clip then
  // reports one finish.
  control->bDestroy = true;
  control->PlayLoop("shut");
  RunSeconds(1);
  EXPECT_EQ(trace, "frame:creak once:open always:open always:shut ");
  EXPECT_FALSE(control);
}

TEST_F(AnimationControlTest, APlayChainedFromAFinishKeepsItsListener) {
  // The new clip starts inside the old one's finish call, so clearing the old listener must not
  // wipe the new one.
  control->PlayOnce("open", {this, [this](const std::string&) { control->PlayOnce("shut", Note("chained")); }});
  RunSeconds(1);
  EXPECT_EQ(trace, "chained:shut ");
}

}  // namespace
}  // namespace popcove
