/*
 * Checks a posed rig through the world position of its hook, through the screen and through one
 * list of notes. The crane design is registered under a path, and the fixture creates a fresh rig
 * from that path. Animation events and completions share the list, so their order relative to each
 * other can be compared.
 */
#include "engine/anim/rig.h"

#include <gmock/gmock.h>

#include "engine/app/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The hook may name its parent before that part is declared. At 100 rig units to a world unit its
// rest offset of {100, 200} becomes {1, 2}.
const RigEntry kCrane("Rigs/TestCrane",
                      RigDesign()
                          .Part("hook", "{skin}", {.parent = "arm", .at = {100, 0}})
                          .Part("arm", "", {.at = {0, 200}})
                          .Skin("plain", "white")
                          .Skin("broken", "no/such/picture")
                          .Animation("idle", Clip().Lasting(1).Looping())
                          .Animation("lift", Clip().Rotate("arm", {{0, 0}, {1, 90, Ease::Linear}}).Event(0.5f, "creak"))
                          .Animation("reach", Clip().MoveX("hook", {{0, 100}}).Lasting(1).Then("idle"))
                          .StartWith("idle"));

class RigTest : public EngineTest {
 protected:
  RigTest() {
    auto note = [this](const std::string& name) { notes.push_back(name); };
    rig.onEvent.Add({this, note});
    rig.onComplete.Add({this, note});
  }

  float HookOffBy(Vec2 expected) const { return Distance(rig.PartPosition("hook"), expected); }

  Rig& rig = Object::Create("Crane").Add<Rig>("Rigs/TestCrane");
  std::vector<std::string> notes;
};

TEST_F(RigTest, PartsFollowTheirParentsAcrossTracksFlipsAndCanvases) {
  EXPECT_LT(HookOffBy({1, 2}), 0.001f);
  rig.Freeze("reach", 0, 1);
  rig.FlipX(true);
  EXPECT_LT(HookOffBy({-2, 2}), 0.001f);
  rig.Freeze("lift", 1);
  RunSeconds(2);
  // Track 1 still holds the hook 200 along the arm, and the arm turned by 90 degrees points that
  // upwards from {0, 200}, which gives {0, 400} or 4 world units. Frozen clips send neither the
  // creak nor a completion.
  EXPECT_LT(HookOffBy({0, 4}), 0.001f);
  EXPECT_TRUE(notes.empty());

  Object& canvas = Object::Create("Canvas");
  canvas.Add<Canvas>(Canvas::Space::World);
  rig.Self().Parent(&canvas, Keep::Local);
  EXPECT_LT(HookOffBy({0, 400}), 0.1f);
}

TEST_F(RigTest, DrawsAPartWhereItIsPosedAtTheSizeOfItsArt) {
  Screen::Size({360, 640});
  rig.Self().LocalScale(10);
  rig.Position({-10, -20});
  rig.Tint(Color::Hex(0xff0000));
  Screenshot("rig");
  // At a scale of 10 the hook's {1, 2} cancels the rig's position, so the art is centred on the
  // origin and its corner lies at half its size times 10.
  const Vec2 corner = Sprite("white").WorldSize() * 5;
  EXPECT_EQ(screen.ColorAt(Camera::WorldToScreen(corner * 0.7f)), rig.Tint());
  EXPECT_EQ(screen.ColorAt(Camera::WorldToScreen(corner * 1.3f)), kBlack);
}

TEST_F(RigTest, QueuesAfterTheRoundOfALoopAndReturnsByThen) {
  RunFrames(30);
  // Idle has half a second left, so lift runs from frame 60 to 120 and reach from there to 180.
  // The callback passed here runs before the general completion note.
  rig.Queue("lift", {this, [this] { notes.emplace_back("lifted"); }});
  rig.Queue("reach");
  RunFrames(150);
  EXPECT_THAT(notes, ElementsAre("idle", "creak", "lifted", "lift", "reach"));
  EXPECT_EQ(rig.Current(), "idle");
}

TEST_F(RigTest, ACompletionHasTheLastWordAndAReplacedOneNeverRuns) {
  rig.Play("lift", [] { FAIL(); });
  // Looping lift from the completion wins over the Then("idle") in the design.
  rig.Play("reach", {this, [this] { rig.Loop("lift"); }});
  RunFrames(180);
  EXPECT_THAT(notes, ElementsAre("reach", "creak", "lift", "creak", "lift"));
}

TEST_F(RigTest, CrossFadesOnlyFromAPoseThatHasBeenSeen) {
  rig.Play("reach");
  EXPECT_LT(HookOffBy({2, 2}), 0.001f);
  RunFrames();
  rig.Play("idle");
  RunFrames(3);
  // Three frames into the fade the hook is halfway between 2 and 1.
  EXPECT_LT(HookOffBy({1.5f, 2}), 0.001f);
}

TEST_F(RigTest, UnknownNamesAreReportedAndChangeNothing) {
  rig.Play("dance");
  rig.Skin("gold");
  EXPECT_EQ(rig.Current(), "idle");
  EXPECT_EQ(rig.Skin(), "plain");
  rig.Skin("broken");
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("dance"), HasSubstr("gold"), HasSubstr("no/such/picture")));
}

}  // namespace
}  // namespace popcove
