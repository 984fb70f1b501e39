/*
 * Pins the timing of the ready-made animations frame by frame: pops, slides, fades, flights,
 * breaths, shakes and counts. A test starts one on a shared panel, runs an exact number of frames
 * or seconds, and compares scale, position or alpha with the value due then. Sixty frames make a
 * second, so 0.2 s is 12 frames. Ends are counted through one shared action, which also shows when
 * an end is reported twice or not at all. The last test destroys an object in mid-animation and
 * expects silence.
 */
#include <gmock/gmock.h>

#include "core/scenes/scene_mgr.h"
#include "engine/anim/clip_player.h"
#include "engine/draw/image.h"
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"
#include "ui/tween/fade_actions.h"
#include "ui/tween/move_actions.h"
#include "ui/tween/scale_actions.h"
#include "ui/tween/timed_actions.h"
#include "ui/tween/tween_mgr.h"

namespace popcove {
namespace {

class TweenRecipesTest : public EngineTest {
 protected:
  float Scale() const { return object.LocalScale().x; }

  // The size matters: slides travel 300 sideways or 200 up and down, and dialogs start 200 above
  // their place.
  Object& object = Object::Create("Screen").AddChild("Panel", {}, {300, 200});
  int calls = 0;
  // Bound to the fixture, so the calls outlive the animated panel and can be counted after it is
  // gone.
  Action count{this, [this] { ++calls; }};
};

TEST_F(TweenRecipesTest, PopInOvershootsRestsDipsAndSettles) {
  TweenMgr::ScaleMinToMax(object, 0, 1, 0.2f);
  // Frames add up: 12 to grow past full size, 6 to rest there, 6 to dip to 0.95 and 6 to settle,
  // 30 in all for a 0.2 s pop.
  for (auto [frames, scale] : {std::pair{0, 0.0f}, {12, 1.1f}, {6, 1.1f}, {6, 0.95f}, {6, 1.0f}}) {
    RunFrames(frames);
    EXPECT_NEAR(Scale(), scale, 0.001f);
  }
}

TEST_F(TweenRecipesTest, APopupSpringsInWithoutMovingItsBackdrop) {
  auto& player = object.Parent()->Add<ClipPlayer>();
  player.Load("Anim/Menu-new");
  player.Play("Menu-new");
  // No frame has run yet, so Play itself must apply the first pose; otherwise the popup would
  // flash at full size.
  EXPECT_LT(Scale(), 1);
  EXPECT_EQ(object.Parent()->LocalScale(), Vec2(1, 1));
  RunSeconds(0.5);
  EXPECT_EQ(object.LocalScale(), Vec2(1, 1));
  EXPECT_EQ(object.Get<CanvasGroup>()->Alpha(), 1);
}

TEST_F(TweenRecipesTest, ADialogDropsInAndLiftsOut) {
  // The x of 99 has no effect, as the panel stays at 0. Its start is the resting 40 plus its own
  // height of 200, which gives 240.
  TweenMgr::DialogIn(object, {99, 40});
  EXPECT_EQ(object.LocalPosition(), Vec2(0, 240));
  RunFrames(18);
  EXPECT_EQ(object.LocalPosition(), Vec2(0, 40));
  TweenMgr::DialogOut(object, {99, 40}, count);
  RunFrames(18);
  EXPECT_EQ(object.LocalPosition(), Vec2(0, 240));
  EXPECT_EQ(object.Get<CanvasGroup>()->Alpha(), 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenRecipesTest, ACountIsSilentThroughItsDelayAndEndsOnItsNumber) {
  std::vector<int> seen;
  TweenMgr::NumberTo(1.2f, 10, 50, {this, [&seen](int value) { seen.push_back(value); }}, 0.8f);
  // The delay of 0.8 s is 48 frames, so this stops one frame short of the first number.
  RunFrames(47);
  EXPECT_TRUE(seen.empty());
  RunSeconds(2);
  EXPECT_EQ(seen.front(), 10);
  EXPECT_EQ(seen.back(), 50);
  EXPECT_TRUE(std::ranges::is_sorted(seen));
}

TEST_F(TweenRecipesTest, EveryFlyerReportsItsArrivalAndGoes) {
  // Flyers become children of this root, so it must be set before they start.
  SceneMgr::tfTopRoot = object;
  TweenMgr::BezierFlyerH(Sprite("item/gold"), 1, {0, 0}, {1, 1}, {2, 0}, 3, {-1, 1}, 1, count);
  TweenMgr::BezierFlyerV(Sprite("item/gold"), 1, {0, 0}, {1, 1}, {2, 0}, 0, {-1, 1}, 1, count);
  // Gets no end action, so the 3 calls below come from the two curved flights, although 4 objects
  // are in the air.
  TweenMgr::DisperseAndFly(Sprite("item/gold"), 1, 0.5f, 0, {0, 0}, {100, 100}, 20);
  RunSeconds(0.5);
  EXPECT_EQ(std::ranges::count_if(object.Children(), &Object::ActiveInHierarchy), 4);
  RunSeconds(1.1);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(object.ChildCount(), 0);
}

TEST_F(TweenRecipesTest, SlidesGoByTheRectanglesOwnSize) {
  using enum ActionMove::MOVEDIR;
  struct Case {
    ActionMove::MOVEDIR dir;
    Vec2 start;
    Vec2 end;
  };
  // Inward slides jump to their offset at once and end at rest, outward ones the reverse. INVALID
  // neither moves nor reports, so five cases give 4 calls.
  for (Case each : {Case{DOWN_IN, {0, -200}, {}}, Case{UP_OUT, {}, {0, 200}}, Case{LEFT_IN, {-300, 0}, {}},
                    Case{RIGHT_OUT, {}, {300, 0}}, Case{INVALID, {}, {}}}) {
    object.LocalPosition({});
    ActionMove::Move(object, each.dir, 0.2f, count);
    EXPECT_EQ(object.LocalPosition(), each.start);
    RunFrames(12);
    EXPECT_EQ(object.LocalPosition(), each.end);
  }
  EXPECT_EQ(calls, 4);
}

TEST_F(TweenRecipesTest, ReenablingInMidSlideKeepsTheRestingPlace) {
  auto& slide = object.Add<ActionMove>();
  RunFrames(3);
  // Three frames in, the panel is off its resting place. Were that position taken as the goal on
  // enabling, the slide would end in the wrong spot.
  slide.Enabled(false);
  slide.Enabled(true);
  RunSeconds(1);
  EXPECT_EQ(object.LocalPosition(), Vec2());
}

TEST_F(TweenRecipesTest, FadesEndEvenHalfWayOrInNoTimeAndHidingDestroys) {
  Ref<ActionFade> fade = object.Add<ActionFade>();
  // A fade of 0 seconds has no frames to run through and must still report its end.
  for (float seconds : {1.0f, 0.0f}) {
    fade->fade(seconds, 0.5f, count, false);
    RunSeconds(1.1);
  }
  EXPECT_EQ(calls, 2);
  fade->fadeHide(count);
  RunFrames(30);
  EXPECT_NEAR(fade->cg->Alpha(), 0.5f, 0.001f);
  // With the 30 before, this is one frame past a full second, enough for the end and the removal
  // of the component.
  RunFrames(31);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(fade);
}

TEST_F(TweenRecipesTest, OnlyARepeatingBreathWaitsASecond) {
  ActionBreathe::add(object, 2, 1);
  RunFrames(24);
  EXPECT_NEAR(Scale(), 1.1f, 0.001f);
  ActionBreathe::remove(object);
  ActionBreathe::add(object, 2);
  // Without a count the breath repeats and first waits 60 frames; at 59 nothing has moved yet.
  RunFrames(59);
  EXPECT_EQ(Scale(), 1);
  // One frame ends the wait, 132 make a whole round and 24 reach the peak of the next.
  RunFrames(1 + 132 + 24);
  EXPECT_NEAR(Scale(), 1.1f, 0.001f);
}

TEST_F(TweenRecipesTest, ChildrenShowEachAfterItsOwnDelay) {
  // Switched off while the list is filled, so that the delays start together when the panel is
  // switched on.
  object.Active(false);
  auto& reveal = object.Add<ActionDelayShow>();
  for (float delay : {2.0f, 1.0f, 0.5f, 1.0f}) reveal.objList.push_back({object.AddChild("Row"), delay});
  object.Active(true);
  // Looked at every half second: the 0.5 row is first, both 1.0 rows join at one second, nothing
  // is new at 1.5, and the 2.0 row completes the four.
  for (int shown : {1, 3, 3, 4}) {
    RunFrames(30);
    EXPECT_EQ(std::ranges::count_if(object.Children(), &Object::ActiveInHierarchy), shown);
  }
}

TEST_F(TweenRecipesTest, AWanderGoesRoundUntilStopped) {
  auto& wander = object.Add<ActionRandomMove>();
  wander.allPoints = {{{1, 0}, 1}, {{2, 0}, 1}};
  wander.startWork(object);
  // Half a second in, so that the checks fall in the middle of a stay and not on the moment of a
  // change.
  RunFrames(30);
  for (float x : {1, 2, 1}) {
    EXPECT_EQ(object.LocalPosition().x, x);
    RunFrames(60);
  }
  // The loop's last 60 frames have taken it to x 2. Still wandering, it would be back at 1 a
  // second later.
  wander.stop();
  RunFrames(60);
  EXPECT_EQ(object.LocalPosition().x, 2);
}

TEST_F(TweenRecipesTest, AnEffectLastsAsLongAsItsLongestLivedParticles) {
  Ref<Object> effect = Instantiate(Template("Effect", [](Object& root) {
    root.Add<ParticleSystemControl>().bDestroySelf = true;
    root.Add<ParticleSystem>(Emitter{.life = 1.5f});
    // The child outlives its parent's particles, 3 s against 1.5 s, so the root must stay until
    // the child is done.
    root.AddChild("Smoke").Add<ParticleSystem>(Emitter{.life = 3});
  }));
  RunSeconds(2.9);
  EXPECT_TRUE(effect);
  RunSeconds(0.2);
  EXPECT_FALSE(effect);
}

TEST_F(TweenRecipesTest, FadeToStartsFromItsOwnAlphaOnAGroupItAddsWhenMissing) {
  auto& image = object.Add<Image>();
  TweenMgr::FadeTo(image, 1, 0, 0.5f);
  RunSeconds(0.6);
  EXPECT_EQ(object.Get<CanvasGroup>()->Alpha(), 0);
  object.Get<CanvasGroup>()->Alpha(0.5f);
  // The group stands at 0.5, but the fade is told to start from 0; one frame later the alpha must
  // be near 0 and not near 0.5.
  TweenMgr::FadeTo(image, 0, 1, 1);
  RunFrames(1);
  EXPECT_LT(object.Get<CanvasGroup>()->Alpha(), 0.05f);
  RunSeconds(1);
  EXPECT_EQ(object.Get<CanvasGroup>()->Alpha(), 1);
}

TEST_F(TweenRecipesTest, OffsetSlidesGoOutOrComeBackAndACancelledTimerNeverCalls) {
  TweenMgr::MoveToOff(object, {10, 20}, {0, 100}, 0.2f, count);
  EXPECT_EQ(object.LocalPosition(), Vec2(10, 20));
  RunFrames(12);
  EXPECT_EQ(object.LocalPosition(), Vec2(10, 120));
  // Here the offset is the start, not the end: it begins at 10 - 50 = -40 and comes home to 10.
  TweenMgr::MoveByOff(object, {10, 20}, {-50, 0}, 0.2f, count);
  EXPECT_EQ(object.LocalPosition(), Vec2(-40, 20));
  RunFrames(12);
  EXPECT_EQ(object.LocalPosition(), Vec2(10, 20));
  EXPECT_EQ(calls, 2);
  // The killed timer adds nothing, so the 2 calls so far grow to 3 and not 4.
  TweenMgr::DelayCall(0.5f, count).Kill();
  TweenMgr::DelayCall(0.5f, count);
  RunSeconds(0.6);
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenRecipesTest, AShakeSquashesAndSettlesAndARestartDropsTheEarlierEnd) {
  auto& shake = object.Add<AT_ActionShake>();
  shake.shakeXYZ(count);
  for (auto [frames, scale] : {std::pair{9, 1.05f}, {6, 0.95f}, {6, 1.0f}}) {
    RunFrames(frames);
    EXPECT_NEAR(Scale(), scale, 0.001f);
  }
  EXPECT_EQ(calls, 1);
  shake.shake(count);
  RunFrames(5);
  // Cuts off the first shake after 5 of its 21 frames. Its end is dropped, so the total rises from
  // 1 to 2, and the timing starts afresh.
  shake.shake(count);
  RunFrames(9);
  EXPECT_NEAR(object.LocalScale().y, 1.05f, 0.001f);
  EXPECT_EQ(Scale(), 1);
  RunSeconds(0.3);
  EXPECT_EQ(calls, 2);
}

TEST_F(TweenRecipesTest, AColourFillBlendsLinearlyAndCanComeBackToTheColourItHad) {
  auto& image = object.Add<Image>();
  image.Tint({1, 0, 0, 1});
  auto& fill = object.Add<ActionColorFill>();
  fill.ColorFillByStartColor({0, 0, 1, 1});
  // Half way from blue to the image's own red, so both channels stand at one half.
  RunFrames(15);
  EXPECT_NEAR(image.Tint().r, 0.5f, 0.001f);
  EXPECT_NEAR(image.Tint().b, 0.5f, 0.001f);
  RunFrames(16);
  EXPECT_EQ(image.Tint(), (Color{1, 0, 0, 1}));
  // An object with no image to colour must get through a frame as well.
  Object::Create("Bare").Add<ActionColorFill>().ColorFill(kBlack);
  RunFrames(1);
}

TEST_F(TweenRecipesTest, AFlightRestartedOnTheWayReportsOnceShrunkAtItsNewTarget) {
  auto& flight = object.Add<ActionFly>();
  flight.fly({100, 50}, count);
  RunSeconds(0.5);
  // Replaces the flight under way. One call in total proves that the first goal is no longer
  // reported.
  flight.fly({-100, 50}, count);
  RunSeconds(1.05);
  EXPECT_EQ(object.Position(), Vec2(-100, 50));
  EXPECT_NEAR(Scale(), 0.3f, 0.001f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenRecipesTest, FloatingBobsByItsHeightAndBackForEver) {
  object.LocalPosition({0, 10});
  object.Add<ActionFloat>().actFloatAbs();
  // Two seconds a leg: 25 up from the starting 10, back down, and up again.
  for (float y : {35, 10, 35}) {
    RunSeconds(2);
    EXPECT_NEAR(object.LocalPosition().y, y, 0.01f);
  }
}

TEST_F(TweenRecipesTest, FadesThatStartOnCreationAndATimedFadeThatDestroys) {
  Ref<Object> made = Instantiate(Template("Faded", [](Object& root) {
    root.Add<TweenFade>();
    root.AddChild("Shown").Add<ActionFade>().autoShow = true;
  }));
  CanvasGroup& shown = *made->FindChild("Shown")->Get<CanvasGroup>();
  RunSeconds(0.31);
  // The root's fade is over after 0.3 s while the child's slower one is still below half, so the
  // two run on their own clocks.
  EXPECT_EQ(made->Get<CanvasGroup>()->Alpha(), 1);
  EXPECT_LT(shown.Alpha(), 0.5f);
  RunSeconds(1.7);
  EXPECT_EQ(shown.Alpha(), 1);

  Ref<ActionFade> fade = shown.Get<ActionFade>();
  fade->fade2(0.5f, 0, count);
  RunFrames(15);
  EXPECT_NEAR(shown.Alpha(), 0.5f, 0.001f);
  RunFrames(16);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(fade);
  // The timed fade removes what it faded, but not the parent around it.
  EXPECT_TRUE(made);
}

TEST_F(TweenRecipesTest, DestroyingWhatIsAnimatedEndsItsAnimationsWithoutTheirEnds) {
  Object& doomed = object.AddChild("Doomed", {}, {100, 100});
  doomed.Add<ActionFly>().fly({100, 0}, count);
  doomed.Add<AT_ActionShake>().shakeXYZ(count);
  doomed.Add<ActionFade>().fade2(1, 0, count);
  doomed.Add<ActionFade>().fadeHide(count);
  ActionMove::Move(doomed, ActionMove::UP_OUT, 1, count);
  TweenMgr::ScaleMinToMax(doomed, 0, 1, 0.5f).OnComplete(count);
  auto& counter = doomed.Add<Image>();
  // Tied to the image and not to the fixture, so that the count stops when the image goes.
  TweenMgr::NumberTo(1, 0, 10, {&counter, [this](int) { ++calls; }});
  SceneMgr::tfTopRoot = doomed;
  TweenMgr::BezierFlyerH(Sprite("item/gold"), 1, {0, 0}, {1, 1}, {2, 0}, 3, {-1, 1}, 1, count);
  doomed.Destroy();
  RunFrames(1);
  // Cleared after the frame that carries out the destruction, so the check covers what happens
  // from then on.
  calls = 0;
  RunSeconds(2);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace popcove
