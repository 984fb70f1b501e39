/*
 * Pins down the exact results of the maths helpers: weighted picks, threshold lookup, rotation and
 * curves, random removal from lists, and copies laid out along an arc. Random helpers are checked
 * by their observed shares or by what is left over, the others by worked values.
 */
#include "core/util/maths.h"

#include <gmock/gmock.h>

#include "core/util/bezier.h"
#include "core/util/circle_object.h"
#include "core/util/component_extend.h"
#include "core/util/list_extend.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using MathsTest = EngineTest;

MATCHER_P2(IsAt, x, y, "") { return Distance(arg, {x, y}) < 1e-4f; }

std::vector<double> Shares(int (*pick)(const std::vector<int>&), const std::vector<int>& weights) {
  constexpr int kDraws = 6000;
  std::vector<double> shares(weights.size());
  // at() throws for an index outside the weights, so a bad pick such as -1 cannot go unnoticed.
  for (int i = 0; i < kDraws; ++i) shares.at(pick(weights)) += 1.0 / kDraws;
  return shares;
}

TEST_F(MathsTest, WeightedPicksFavourTheFirstEntryByOneDraw) {
  auto about = [](double share) { return DoubleNear(share, 0.03); };
  // The shares fit a draw from 0 to 5 held against the running totals 0, 0, 5: only 0 picks the
  // first entry, and 1 to 5 pick the last.
  EXPECT_THAT(Shares(MMath::RandomWeight, {0, 0, 5}), ElementsAre(about(1 / 6.0), 0, about(5 / 6.0)));
  // Here they fit a draw from 0 to 3 against 0, 2, 4, so the last entry keeps one chance of its
  // two.
  EXPECT_THAT(Shares(ListExtend::_weight, {0, 2, 2}), ElementsAre(about(0.25), about(0.5), about(0.25)));
}

TEST_F(MathsTest, ConditionIndexFallsBackOnTheLastEntry) {
  for (auto [value, index] : {std::pair{10, 0}, {15, 1}, {40, 2}}) {
    EXPECT_EQ(MMath::ConditionIndex({10, 20, 30}, value), index);
  }
  EXPECT_EQ(MMath::ConditionIndex({}, 1), -1);
}

TEST_F(MathsTest, CurvesAndTurns) {
  // The first point is the centre, and a positive angle turns clockwise with y up.
  EXPECT_THAT(VectorMgr::PointRotate({2, 1}, {3, 1}, 90), IsAt(2, 0));
  // The path closes on itself: 0.875 lies halfway along the fourth side, from (0, 4) back to (0,
  // 0).
  EXPECT_THAT(MMath::Lerp({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 0.875f), IsAt(0, 2));
  // The second argument is an offset from the start, so the control point is (2, 5) and the middle
  // is (1, 1) / 4 + (2, 5) / 2 + (3, 1) / 4 = (2, 3).
  EXPECT_THAT(MBezier::CreatorBy({1, 1}, {1, 4}, {3, 1}, 2), ElementsAre(IsAt(1, 1), IsAt(2, 3), IsAt(3, 1)));
  EXPECT_THAT(MBezier::Creator({0, 0}, {0, 8}, {8, 8}, {8, 0}, 2), ElementsAre(IsAt(0, 0), IsAt(4, 6), IsAt(8, 0)));
  EXPECT_NEAR(ComponentExtend::ToAngle(Object::Create("Dial"), {-1, -1}), 315, 1e-3);
}

TEST_F(MathsTest, RandomTakingLosesNoItem) {
  std::vector<std::string> list{"a", "b", "c", "d", "e"};
  ListExtend::RandomSort(list);
  std::vector taken{ListExtend::RandomPopFast(list), ListExtend::RandomPop(list), ListExtend::Pop(list)};
  while (!list.empty()) taken.push_back(ListExtend::RandomPopFast(list));
  EXPECT_THAT(taken, testing::UnorderedElementsAre("a", "b", "c", "d", "e"));
}

CircleObject& MakeArc(float angle, int steps, bool sort) {
  auto& arc = Object::Create("Arc").Add<CircleObject>();
  arc._angle = angle;
  arc._objCount = steps;
  arc._radius = 2;
  arc.cell = Template("Cell", [](Object&) {});
  // Create reads the settings above, so they have to be in place first.
  arc.Create(sort);
  return arc;
}

TEST_F(MathsTest, AnArcTurnsItsCopiesOutwardsInEitherOrder) {
  auto turns = [](const CircleObject& arc) {
    std::vector<float> degrees;
    for (const auto& copy : arc.objs) degrees.push_back(copy->LocalRotation());
    return degrees;
  };
  // Four steps over 180 degrees are 45 apart and give three copies.
  EXPECT_THAT(turns(MakeArc(180, 4, false)), ElementsAre(-45, 0, 45));
  EXPECT_THAT(turns(MakeArc(180, 4, true)), ElementsAre(90, 45, 0));
  EXPECT_THAT(MakeArc(180, 4, false).Self().FindChild("1")->LocalPosition(), IsAt(0, 2));
}

TEST_F(MathsTest, RoundingNeverChangesHowManyCopiesARingHas) {
  for (std::size_t copies = 1; copies <= 24; ++copies) {
    for (bool sort : {false, true}) {
      // The step is 360 / copies whatever the count; three copies use 480 degrees in 4 steps of
      // 120.
      EXPECT_EQ(MakeArc(360.0f * (copies + 1) / copies, copies + 1, sort).objs.size(), copies);
    }
  }
}

}  // namespace
}  // namespace popcove
