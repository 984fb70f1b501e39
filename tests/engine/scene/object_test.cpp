/*
 * Follows objects and components through their whole life: creation, start, update, disabling,
 * destruction and scene changes. Probe components write each call they receive into a shared list,
 * and the tests take that list and compare it in order. Small templates and scenes registered at
 * file level supply the objects, so loading goes by name as in a game. The last tests turn to tags
 * and to how rectangles follow their parents.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;
// Hands the list over and empties it, so the next expectation sees only what happened since.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

struct Probe : Component {
  void Note(const char* step) { calls.push_back(Self().Name() + " " + step); }
  // Tells whether the builder had already filled in the partner when the component was created.
  void OnCreate() override { Note(partner.IsSet() ? "create with partner" : "create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  int UpdateOrder() const override { return order; }
  Ref<Probe> partner;
  int order = 0;
};

void BuildPair(Object& root) {
  auto& outer = root.Add<Probe>();
  outer.partner = root.AddChild("inner").Add<Probe>();
  // The two refer to each other, a cycle that mere reference counting could never free. The scene
  // test below relies on it.
  outer.partner->partner = outer;
  // Puts the child before its parent in start and update, the reverse of the order they were added
  // in.
  outer.partner->order = -1;
}
const TemplateEntry kPair("Tests/pair", BuildPair);
const SceneEntry kOne("one", 4, [](Object& scene) { BuildPair(scene.AddChild("outer")); });
const SceneEntry kEmpty("empty", 5, [](Object&) {});

// A manager that every load of its scene brings along again.
struct Sole : Component {
  // Runs in each loaded copy; the copy that finds another instance in place is removed before its
  // Start.
  void OnCreate() override { KeepSoleInstance(instance); }
  void Start() override { calls.push_back(Self().Name() + " start"); }
  static inline Ref<Sole> instance;
};
const SceneEntry kWithSole("with sole", 6, [](Object& scene) { scene.AddChild("sole").Add<Sole>(); });

using ObjectTest = EngineTest;

// Creation finishes for the whole pair before anything is enabled, and both go from parent to
// child. Start and update go by UpdateOrder instead, so the inner probe leads there.
TEST_F(ObjectTest, ATemplateWakesWholeAndRunsInOrder) {
  Object* pair = Instantiate(Template("Tests/pair"));
  EXPECT_THAT(TakeCalls(), ElementsAre("pair(Clone) create with partner", "inner create with partner",
                                       "pair(Clone) enable", "inner enable"));
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("inner start", "pair(Clone) start", "inner update", "pair(Clone) update"));

  pair->Destroy();
  // A destroyed object can no longer be found at once, though its destroy calls wait for the
  // frame.
  EXPECT_EQ(Object::Find("inner"), nullptr);
  // Deactivating what is already destroyed must not bring a second round of disable calls.
  pair->Active(false);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("pair(Clone) disable", "inner disable", "pair(Clone) destroy", "inner destroy"));

  EXPECT_EQ(Instantiate(Template("Tests/nothing")), nullptr);
  EXPECT_THAT(Log::TakeErrors(), ElementsAre("missing template: Tests/nothing"));
}

TEST_F(ObjectTest, StartWaitsForTheComponentToRun) {
  auto& probe = Object::Create("a").Add<Probe>();
  probe.Enabled(false);
  TakeCalls();
  RunFrames(2);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  // The flips are reported one by one, yet Start comes a single time, with the next frame that
  // finds the component enabled.
  probe.Enabled(true);
  probe.Enabled(false);
  probe.Enabled(true);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("a enable", "a disable", "a enable", "a start", "a update"));
}

TEST_F(ObjectTest, TheDestroyedStayReadableUntilTheSceneChanges) {
  Scenes::Load("one");
  RunFrames();
  Ref<Probe> probe = Object::Find("outer/inner")->Get<Probe>();
  Object::Find("outer")->Position({3, 4});
  // Half a second is 30 frames: alive after 29, gone after 34.
  Object::Find("outer")->Destroy(0.5);
  RunFrames(29);
  EXPECT_TRUE(probe);
  RunFrames(5);
  EXPECT_TRUE(probe.IsGone());
  // A reference that was never set is not the same as one whose target has gone.
  EXPECT_FALSE(Ref<Probe>().IsGone());
  EXPECT_EQ(probe->Position(), Vec2(3, 4));
  // A child added to a destroyed parent shares its fate and does not last past the next frame.
  Ref<Object> lateChild = probe->Self().AddChild("late");
  RunFrames();
  EXPECT_FALSE(lateChild);

  Ref<Object> kept = Object::Create("kept");
  kept->KeepAcrossScenes();
  // A load held back stops at 0.9 with the old scene still active, however long it waits, until
  // activation is allowed.
  auto load = Scenes::LoadHeldBack("empty");
  RunSeconds(1);
  EXPECT_EQ(std::pair(load->Progress(), Scenes::ActiveIndex()), std::pair(0.9f, 4));
  load->AllowActivation();
  RunFrames();
  EXPECT_TRUE(load->IsDone() && kept);
  // The scene change ends the time in which remains can be read.
  EXPECT_FALSE(probe.IsReadable());
  EXPECT_EQ(World::Get().RemainsCount(), 0u) << "the pair refers to itself and must still be freed";
}

TEST_F(ObjectTest, ASoleInstanceOutlivesItsSceneAndItsLaterCopiesNeverStart) {
  // The instance is static, so it is cleared before the first load.
  Sole::instance = nullptr;
  Scenes::Load("with sole");
  RunFrames();
  Ref<Sole> first = Sole::instance;
  Scenes::Load("empty");
  RunFrames();
  Scenes::Load("with sole");
  RunFrames(2);
  EXPECT_TRUE(first && Sole::instance == first);
  EXPECT_THAT(TakeCalls(), ElementsAre("sole start"));
  EXPECT_EQ(Object::FindAllOfType<Sole>().size(), 1u);
}

TEST_F(ObjectTest, TagsAnswerInCreationOrder) {
  Object& first = Object::Create("first");
  Object& hidden = Object::Create("hidden");
  Object& last = Object::Create("last");
  // Tagged last to first, and "first" then becomes a child of "last": neither may change the order
  // of the answer. Inactive objects are left out.
  for (Object* object : {&last, &hidden, &first}) object->Tag("t");
  hidden.Active(false);
  first.Parent(&last);
  EXPECT_THAT(Object::FindAllWithTag("t"), ElementsAre(&first, &last));
}

TEST_F(ObjectTest, RectanglesFollowTheirAnchorsAndReparentingKeepsThePlace) {
  Object& panel = Object::Create("panel");
  panel.Size({200, 100});
  Object& corner = panel.AddChild("corner", {-10, -10}, {20, 20});
  corner.Anchor({1, 1});
  Object& fill = panel.AddChild("fill");
  fill.Pivot({0, 0});
  fill.Stretch(5);
  // The anchor is the panel's upper right corner, (100, 50), and the child sits at (-10, -10) from
  // it.
  EXPECT_EQ(corner.Position(), Vec2(90, 40));

  panel.Size({400, 100});
  panel.LocalScale(2);
  // At 400 wide the corner is (200, 50); less 10 each way and doubled by the scale, that gives
  // (380, 80).
  EXPECT_EQ(corner.WorldRect(), Rect::Around({380, 80}, {40, 40}));
  // A margin of 5 on each side leaves 390 by 90, doubled to 780 by 180. It stays centred whatever
  // the pivot.
  EXPECT_EQ(fill.WorldRect(), Rect::Around({}, {780, 180}));

  corner.Parent(nullptr);
  EXPECT_EQ(corner.WorldRect(), Rect::Around({380, 80}, {40, 40}));
}

}  // namespace
}  // namespace popcove
