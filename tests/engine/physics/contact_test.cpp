/*
 * Drives one small moving circle, the shot, against boxes and compares the messages it hears with
 * an exact list. The fixture builds the shot with a body, a collider and a Witness that writes
 * each contact down and then passes enter events on to a callback the test may set. Tests place
 * scenery, push the body and advance by physics steps rather than frames. Positions are checked as
 * well, because where a sweep stops matters as much as what it reports.
 */
#include <gmock/gmock.h>

#include "engine/app/time.h"
#include "engine/physics/body.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMover = 1;
constexpr int kScenery = 2;

struct Witness : Component, ContactListener {
  void OnCollisionEnter(Collider& other) override { Enter("hit ", other); }
  void OnCollisionExit(Collider& other) override { heard.push_back("off " + other.Self().Name()); }
  void OnTriggerEnter(Collider& other) override { Enter("enter ", other); }
  void OnTriggerStay(Collider& other) override { heard.push_back("stay " + other.Self().Name()); }
  void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Self().Name()); }

  // The message is recorded before the callback runs, so the log keeps its order even when the
  // callback destroys or stops something.
  void Enter(const std::string& verb, Collider& other) {
    heard.push_back(verb + other.Self().Name());
    onEnter(other);
  }

  std::vector<std::string> heard;
  Callback<Collider&> onEnter;
};

class Contact : public EngineTest {
 protected:
  Contact() {
    // Contacts are set up for this pair of layers only; scenery moved to another layer is passed
    // through.
    Layers::AllowContacts(kMover, kScenery);
    shot.Layer(kMover);
    shot.Add<CircleCollider>(0.05f);
    // With a mass of 0.01 and a step of 0.02 seconds, a force of 16 becomes a speed of 16 / 0.01 *
    // 0.02 = 32, or 0.64 units a step.
    body.Mass(0.01f);
    body.GravityScale(0);
  }

  static Object& Scenery(std::string name, Vec2 position, Vec2 size, bool isTrigger) {
    Object& object = Object::Create(std::move(name));
    object.Layer(kScenery);
    object.Position(position);
    object.Add<BoxCollider>(size).IsTrigger(isTrigger);
    return object;
  }

  void RunSteps(int count) {
    // Counts steps because frames are shorter: six frames of 1/60 second cover five steps, so some
    // frames run none.
    for (auto end = Time::StepCount() + count; Time::StepCount() < end;) RunFrames();
  }

  Object& shot = Object::Create("shot");
  Body& body = shot.Add<Body>();
  Witness& witness = shot.Add<Witness>();
};

// The first step ends at x = 0.64, short of everything on the scenery layer. The second would
// reach 1.28, past both triggers, the wall and "behind", so all the contacts have to come from one
// sweep.
TEST_F(Contact, AFastShotMeetsThinThingsInOrderAndStopsAtTheWall) {
  Witness& wall = Scenery("wall", {1.21f, 0}, {0.02f, 50}, false).Add<Witness>();
  // A disabled listener still hears its collisions.
  wall.Enabled(false);
  // Created before "first" though it stands farther away, so the expected order can only come from
  // distance.
  Scenery("second", {0.9f, 0}, {0.01f, 1}, true);
  Scenery("first", {0.75f, 0}, {0.01f, 1}, true);
  Scenery("behind", {1.25f, 0}, {0.01f, 1}, true);
  Scenery("unrelated", {0.3f, 0}, {0.1f, 1}, false).Layer(0);

  body.AddForce({16, 0});
  RunSteps(1);
  EXPECT_FLOAT_EQ(body.Velocity().x, 32);
  RunSteps(1);
  EXPECT_THAT(witness.heard, ElementsAre("enter first", "enter second", "hit wall"));
  EXPECT_THAT(wall.heard, ElementsAre("hit shot"));
  // The wall's near face is at 1.21 - 0.01 = 1.2, and the centre stops one radius of 0.05 before
  // it.
  EXPECT_NEAR(shot.Position().x, 1.15f, 1e-5);
  EXPECT_EQ(body.Velocity(), Vec2{});
}

TEST_F(Contact, AShotReaimedAtEachWallZigzags) {
  Scenery("left", {-2, 0}, {2, 100}, false);
  Scenery("right", {2, 0}, {2, 100}, false);
  witness.onEnter = {&body, [this](Collider& wall) {
                       body.Velocity({});
                       // The new force takes effect in the next step; the rest of the step that
                       // hit the wall is not travelled. At about 0.45 a step along each axis, the
                       // first wall takes 3 steps and each crossing of 1.9 takes 5, which makes
                       // 13.
                       body.AddForce(Vec2{wall.Position().x > 0 ? -1 : 1, 1}.Normalized() * 16);
                     }};
  body.AddForce(Vec2{1, 1}.Normalized() * 16);
  RunSteps(13);
  EXPECT_THAT(witness.heard, ElementsAre("hit right", "off right", "hit left", "off left", "hit right"));
  // The centre turns at x = 0.95 and -0.95, and at 45 degrees it climbs as far as it goes
  // sideways: 0.95 + 1.9 + 1.9 = 0.95 * 5.
  EXPECT_LT(Distance(shot.Position(), {0.95f, 0.95f * 5}), 1e-3);
}

TEST_F(Contact, AListenerThatStopsTheBodyLeavesItAtTheTouch) {
  Scenery("target", {0, 0.4f}, {1, 0.1f}, true);
  Scenery("beyond", {0, 0.6f}, {1, 0.1f}, true);
  // A trigger does not stop a body by itself. Once the callback clears the velocity, the sweep
  // must end at 0.35 - 0.05 = 0.3 and never report "beyond", though the step was long enough to
  // reach it.
  witness.onEnter = {&body, [this](Collider&) { body.Velocity({}); }};
  body.Velocity({0, 32});
  RunSteps(2);
  EXPECT_NEAR(shot.Position().y, 0.3f, 1e-5);
  EXPECT_THAT(witness.heard, ElementsAre("enter target", "stay target"));
}

TEST_F(Contact, ThingsMovedByHandEnterStayAndExitEvenWhenDestroyed) {
  // Without a body nothing is swept, so these contacts come from overlap alone.
  body.Remove();
  Object& zone = Scenery("zone", {5, 0}, {1, 1}, true);
  RunSteps(1);
  EXPECT_THAT(witness.heard, IsEmpty());
  zone.Position({});
  RunSteps(2);
  zone.Destroy();
  RunSteps(3);
  // Only the first two and the last message are pinned down; the number of stays is left open.
  EXPECT_EQ(witness.heard.front(), "enter zone");
  EXPECT_EQ(witness.heard[1], "stay zone");
  EXPECT_EQ(witness.heard.back(), "exit zone");
}

TEST_F(Contact, ListenersMayChangeWhatIsStillToBeReported) {
  Scenery("first", {}, {1, 1}, true);
  Object& second = Scenery("second", {}, {1, 1}, true);
  witness.onEnter = {&second, [this, &second](Collider& other) {
                       // Both zones touch the shot in the same step. Switching off "second" must
                       // drop its pending enter, the destroyed "first" must still get its exit,
                       // and the added bodies must not disturb the delivery under way.
                       second.Active(false);
                       other.Self().Destroy();
                       for (int i = 0; i < 50; ++i) shot.Add<Body>().IsKinematic(true);
                     }};
  RunSteps(3);
  EXPECT_THAT(witness.heard, ElementsAre("enter first", "exit first"));
}

TEST_F(Contact, AFallingBodySlidesOnTheFloorAndAKinematicOneIgnoresIt) {
  Scenery("floor", {0, -1.55f}, {100, 1}, false);
  body.GravityScale(2);
  body.Velocity({1, 0});
  RunSteps(10);
  EXPECT_NEAR(body.Velocity().y, -9.81f * 2 * 0.2f, 1e-4);
  RunSteps(40);
  // The floor's top is at -1.55 + 0.5 = -1.05, so the centre rests at -1. Sliding keeps the
  // sideways speed, and lying on the floor counts as one lasting hit, not one for each step.
  EXPECT_NEAR(shot.Position().y, -1, 1e-4);
  EXPECT_NEAR(shot.Position().x, 1, 0.021);
  EXPECT_THAT(witness.heard, ElementsAre("hit floor"));

  body.IsKinematic(true);
  body.Velocity({0, -2});
  RunSteps(50);
  EXPECT_NEAR(shot.Position().y, -3, 1e-3);
}

TEST_F(Contact, BodiesAreDrawnMovingEvenlyWithoutTheGameNoticing) {
  body.Velocity({0, 30});
  RunFrames(2);
  for (int frame = 3; frame < 15; ++frame) {
    RunFrames();
    Vec2 stepped = shot.Position();
    {
      SmoothedBodies smoothed;
      // Drawing runs one fixed step behind the clock, which lets a position be blended between two
      // known steps. The bodies take their drawn places only while the SmoothedBodies object
      // lives.
      EXPECT_NEAR(shot.Position().y, 30 * (Time::Now() - Time::kFixedStep), 1e-4);
    }
    EXPECT_EQ(shot.Position(), stepped);
  }
}

}  // namespace
}  // namespace popcove
