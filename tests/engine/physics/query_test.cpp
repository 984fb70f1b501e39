/*
 * Checks the geometry beneath physics and the queries built on it. A table of sweeps covers pairs
 * of shapes with answers that can be worked out on paper. The other tests ask for overlaps and
 * line casts in a scene, first after each kind of change, then against a plain search through
 * every collider. The order of results is part of what is checked, so comparisons are made on
 * whole lists.
 */
#include <gmock/gmock.h>

#include <array>

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Queries = EngineTest;

BoxCollider& Box(Vec2 position, Vec2 size) {
  Object& object = Object::Create("box");
  object.Position(position);
  return object.Add<BoxCollider>(size);
}

// Each mover travels 10 to the right, so the fraction times 10 is the distance to the touch. The
// normal points from the target back towards the mover.
TEST(Shapes, SweepsFindTheFirstTouch) {
  const Shape square = Shape::Box({5, 0}, {2, 2});
  const Shape diamond = Shape::Box({5, 0}, {2, 2}, Vec2{1, 0}.Rotated(45));
  struct Case {
    const char* name;
    Shape mover;
    Shape target;
    std::optional<float> distance;
    std::optional<Vec2> normal;
  };
  // At the corner (4, 1) a circle of radius 0.5 passes 0.3 above, so it touches when its centre is
  // 0.4 short, at 3.6, with the normal (-0.4, 0.3) / 0.5. At height 1.6 the gap of 0.6 exceeds the
  // radius and it misses. A shape that already overlaps reports distance 0 and the way out through
  // the nearest face.
  const Case cases[] = {
      {"circle at a face", Shape::Circle({}, 0.5f), square, 3.5f, Vec2{-1, 0}},
      {"circle at a corner", Shape::Circle({0, 1.3f}, 0.5f), square, 3.6f, Vec2{-0.8f, 0.6f}},
      {"circle past a corner", Shape::Circle({0, 1.6f}, 0.5f), square},
      {"circle at a circle", Shape::Circle({0, 0.6f}, 0.5f), Shape::Circle({5, 0}, 0.5f), 4.2f, Vec2{-0.8f, 0.6f}},
      {"box at a circle", Shape::Box({}, {1, 1}), Shape::Circle({5, 0}, 1), 3.5f, Vec2{-1, 0}},
      {"box at a turned box", Shape::Box({}, {1, 1}), diamond, 4.5f - std::sqrt(2.0f), Vec2{-1, 0}},
      {"point at a turned box", Shape::Circle({0, 1}, 0), diamond, 6 - std::sqrt(2.0f), Vec2{-1, 1}.Normalized()},
      {"starting inside", Shape::Circle({5, 0.9f}, 0.2f), square, 0.0f, Vec2{0, 1}},
      {"leaving", Shape::Circle({7, 0}, 0.5f), square},
      {"falling short", Shape::Circle({-7, 0}, 0.5f), square},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::optional<Impact> impact = Sweep(test.mover, {10, 0}, test.target);
    ASSERT_EQ(impact.has_value(), test.distance.has_value());
    // Cases without a distance expect no touch, and their normal is empty too, so they must leave
    // before either is read.
    if (!impact) continue;
    EXPECT_NEAR(impact->fraction * 10, *test.distance, 1e-4);
    EXPECT_LT(Distance(impact->normal, *test.normal), 1e-4);
  }
}

// No frame runs until the end, so each query must already see the change made on the line before
// it.
TEST_F(Queries, SeeEveryChangeAtOnce) {
  Layers::Name(9, "Ball");
  Object& board = Object::Create("board");
  BoxCollider& box = board.AddChild("bubble", {1, 0}).Add<BoxCollider>(Vec2{1, 0.2f});
  EXPECT_EQ(Physics::OverlapCircle({1.4f, 0}, 0), &box);

  // Turned and doubled by its parent, the box lies around (0, 2), 0.4 wide and 2 high. That puts
  // (0, 2.9) inside and (0.3, 2) outside.
  board.LocalRotation(90);
  board.LocalScale(2);
  EXPECT_EQ(Physics::OverlapCircle({0, 2.9f}, 0), &box);
  EXPECT_EQ(Physics::OverlapCircle({0.3f, 2}, 0), nullptr);
  // The offset is local, so it is turned and doubled as well: the centre moves up by 2 to (0, 4)
  // and the top to 5.
  box.Offset({1, 0});
  EXPECT_EQ(Physics::OverlapCircle({0, 4.9f}, 0), &box);

  EXPECT_EQ(Physics::OverlapCircle({0, 4}, 0, LayerMask::Named("Ball")), nullptr);
  box.Self().Layer(9);
  EXPECT_EQ(Physics::OverlapCircle({0, 4}, 0, LayerMask::Named("Ball")), &box);
  box.Enabled(false);
  EXPECT_EQ(Physics::OverlapCircle({0, 4}, 0), nullptr);
  box.Enabled(true);
  // Destruction takes effect with the next frame; until then the collider can still be found.
  board.Destroy();
  EXPECT_EQ(Physics::OverlapCircle({0, 4}, 0), &box);
  RunFrames();
  EXPECT_EQ(Physics::OverlapCircle({0, 4}, 0), nullptr);
}

// The fixed seed repeats the same scene on every run, so a failing round can be reproduced.
TEST_F(Queries, OverlapsAgreeWithLookingAtEveryCollider) {
  Rng rng(7);
  auto anywhere = [&rng] { return Vec2{rng.Between(-12, 12), rng.Between(-40, 40)}; };
  Object& board = Object::Create("board");
  std::vector<Collider*> all;
  for (int i = 0; i < 2000; ++i) {
    Object& object = board.AddChild("thing", anywhere());
    // One box in a hundred is 50 high, far larger than its neighbours, so that lookups which
    // assume small colliders would miss it.
    object.Add<BoxCollider>(Vec2{rng.Between(0.1f, 1.3f), i % 100 == 0 ? 50 : 0.7f});
    all.push_back(object.Get<Collider>());
  }
  for (int round = 0; round < 100; ++round) {
    // Turning the parent moves all 2000 colliders at once, while the other rounds change only one.
    if (round % 10 == 9) board.LocalRotation(rng.Between(-20, 20));
    Collider& toggled = *all[rng.Range(0, 2000)];
    toggled.Enabled(!toggled.Enabled());
    Shape circle = Shape::Circle(anywhere(), round % 7 == 0 ? 10 : 0.5f);
    std::vector<Collider*> expected;
    std::ranges::copy_if(all, std::back_inserter(expected),
                         [&](Collider* one) { return one->Enabled() && Overlaps(circle, one->WorldShape()); });
    // Compares the order too: results must come in the order the colliders were created.
    ASSERT_EQ(Physics::OverlapCircleAll(circle.center, circle.radius), expected);
  }
}

TEST_F(Queries, GiveOneHitForEachObjectAndRespectTheBuffer) {
  BoxCollider& far = Box({0, 4}, {1, 1});
  // A second collider on the same object, reaching lower than the box: its bottom is at y = 3, the
  // box's at 3.5.
  CircleCollider& halo = far.Self().Add<CircleCollider>(1.0f);
  BoxCollider& near = Box({0, 2}, {1, 1});
  std::array<Collider*, 1> buffer;
  // An overlap names the object's first collider, while the line cast below names whichever it
  // meets first, here the halo at distance 3.
  EXPECT_THAT(Physics::OverlapCircleAll({0, 3}, 2), ElementsAre(&far, &near));
  // A full buffer ends the result at its size and is no error.
  EXPECT_EQ(Physics::OverlapCircle({0, 3}, 2, LayerMask::All(), buffer).size(), 1u);
  EXPECT_EQ(buffer[0], &far);

  std::vector<CastHit> hits = Physics::LineCastAll({}, {0, 30});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, &near);
  EXPECT_EQ(hits[0].normal, Vec2(0, -1));
  EXPECT_FLOAT_EQ(hits[0].point.y, 1.5f);
  EXPECT_EQ(hits[1].collider, &halo);
  EXPECT_FLOAT_EQ(hits[1].distance, 3);
  // A line that starts inside a collider hits it at distance 0.
  EXPECT_EQ(Physics::LineCast({0, 2}, {0, 30})->distance, 0);
}

TEST_F(Queries, ARayReflectedJustOffAWallDoesNotHitItAgain) {
  Box({4.7f, 21}, {2, 58});
  // The wall's face is 3.4 away. At the steepest angle, just under 83 degrees, 30 units still go
  // about 3.7 sideways, so each ray arrives.
  for (float angle = 10; angle < 83; angle += 0.37f) {
    Vec2 direction = Vec2{30, 0}.Rotated(angle);
    std::optional<CastHit> hit = Physics::LineCast({0.3f, -3.6f}, Vec2{0.3f, -3.6f} + direction);
    ASSERT_TRUE(hit) << angle;
    // Steps back only 0.0001 from the face, then mirrors the direction, so rounding in the hit
    // point must stay below that gap.
    Vec2 start = hit->point - Vec2{0.0001f, 0};
    EXPECT_THAT(Physics::LineCastAll(start, start + direction * Vec2{-1, 1}), IsEmpty()) << angle;
  }
}

}  // namespace
}  // namespace popcove
