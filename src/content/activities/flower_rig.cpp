// The flower event's plant: five stages from sprout to bouquet, in six kinds. It stands on the bottom of its pot.
#include <fmt/core.h>

#include <array>

#include "engine/anim/rig_design.h"

namespace popcove {
namespace {

constexpr float kStemLength = 148;
constexpr float kGrowTime = 0.6f;
constexpr float kSwayTime = 3.2f;

// The scale of each part.
struct Stage {
  // Zero means the part is not there at that stage. The stem's value also sets how high the head
  // and the upper leaves sit.
  float stem = 0;
  float lowLeaves = 0;
  float highLeaves = 0;
  float bud = 0;
  float bloom = 0;
  float sideShoots = 0;
};

// The first is the seed, which is only grown from.
constexpr std::array<Stage, 6> kStages{{
    {},
    {.stem = 0.25f, .highLeaves = 0.7f},
    {.stem = 0.55f, .lowLeaves = 0.8f, .highLeaves = 0.6f, .bud = 0.55f},
    {.stem = 0.85f, .lowLeaves = 1, .highLeaves = 0.75f, .bud = 1.1f},
    {.stem = 0.95f, .lowLeaves = 1.05f, .highLeaves = 0.7f, .bloom = 0.85f},
    {.stem = 1.1f, .lowLeaves = 1.1f, .highLeaves = 0.7f, .bloom = 1, .sideShoots = 0.66f},
}};

// Carries each part from one stage's scale to the next. The head is moved, not scaled, to the
// stem's tip: from stage 1 to 2 it climbs from 0.25 x 148 = 37 to 0.55 x 148 = 81.4.
Clip Grow(const Stage& from, const Stage& to) {
  auto keys = [](float start, float end) {
    // OutBack overshoots its end, which for an end of zero would turn the part inside out with a
    // negative scale. The bud shrinking from 1.1 to 0 at stage 4 therefore takes OutQuad.
    return Keys<float>{{0, start}, {kGrowTime, end, end > 0 ? Ease::OutBack : Ease::OutQuad}};
  };
  // Upper leaves sit near the tip until there are lower ones, then drop to 0.6 of the stem: 33.3
  // high at stage 1, 48.8 at stage 2.
  auto leafHeight = [](const Stage& stage) { return stage.stem * kStemLength * (stage.lowLeaves > 0 ? 0.6f : 0.9f); };
  return Clip()
      .ScaleY("stem", keys(from.stem, to.stem))
      .MoveY("head", keys(from.stem * kStemLength, to.stem * kStemLength))
      .Scale("lowLeaves", keys(from.lowLeaves, to.lowLeaves))
      .Scale("highLeaves", keys(from.highLeaves, to.highLeaves))
      .MoveY("highLeaves", keys(leafHeight(from), leafHeight(to)))
      .Scale("bud", keys(from.bud, to.bud))
      .Scale("bloom", keys(from.bloom, to.bloom))
      .Scale("leftShoot", keys(from.sideShoots, to.sideShoots))
      .Scale("rightShoot", keys(from.sideShoots, to.sideShoots));
}

// Growing a stage into itself gives tracks that hold its pose, so the loop shows the right plant
// even when no growth was played before it. The upper leaves turn against the head.
Clip Sway(const Stage& stage) {
  auto rock = [](float degrees) {
    return Keys<float>{
        {0, 0}, {kSwayTime / 4, degrees, Ease::OutSine}, {kSwayTime * 3 / 4, -degrees}, {kSwayTime, 0, Ease::InSine}};
  };
  return Grow(stage, stage)
      .Rotate("plant", rock(3))
      .Rotate("head", rock(6))
      .Rotate("highLeaves", rock(-6))
      .ScaleY("pot", Swing(1, 1.025f, kSwayTime, 2))
      .ScaleY("eyes", {{2, 1}, {2.08f, 0.1f}, {2.2f, 1}})
      .Looping();
}

RigDesign EventFlower() {
  RigDesign design;
  design.Part("pot", "flower/pot_{skin}")
      .Part("eyes", "flower/eyes", {.parent = "pot", .at = {0, 36}})
      .Part("plant", {}, {.parent = "pot", .at = {0, 84}});
  // Each shoot is scaled as a whole, so its bloom can be its child and stay at the tip.
  for (auto [shoot, lean] : {std::pair<std::string, float>{"leftShoot", 33}, {"rightShoot", -33}}) {
    design.Part(shoot, "flower/stem", {.parent = "plant", .rotation = lean})
        .Part(shoot + "Bloom", "flower/bloom_{skin}", {.parent = shoot, .at = {0, kStemLength}});
  }
  // One leaf picture does for both sides, mirrored on the left by a scale of -1. The upper pair is
  // placed at 0 because Grow sets its height.
  for (std::string pair : {"lowLeaves", "highLeaves"}) {
    design.Part(pair, {}, {.parent = "plant", .at = {0, pair == "lowLeaves" ? 8.0f : 0}})
        .Part(pair + "Left", "flower/leaf", {.parent = pair, .scale = {-1, 1}})
        .Part(pair + "Right", "flower/leaf", {.parent = pair});
  }
  // The main stem is stretched in height alone. Bud and bloom hang from the separate head, since
  // as children of the stem they would be stretched too.
  design.Part("stem", "flower/stem", {.parent = "plant"})
      .Part("head", {}, {.parent = "plant"})
      .Part("bud", "flower/bud_{skin}", {.parent = "head"})
      .Part("bloom", "flower/bloom_{skin}", {.parent = "head"})
      .Skin("RedRose", "red_rose")
      .Skin("YellowCarnationFlower", "carnation")
      .Skin("RedTulips", "red_tulip")
      .Skin("BlueRose", "blue_rose")
      .Skin("BlackTulips", "black_tulip")
      .Skin("VioletRose", "violet_rose");
  // Starts at 1 because each growth needs the stage before it. Makes "flower01" to "flower05",
  // each with a "-loop"; the fixed 0 in the name suits single digits.
  for (std::size_t stage = 1; stage < kStages.size(); ++stage) {
    Clip grow = Grow(kStages[stage - 1], kStages[stage]);
    grow.Squash("pot", {{0, {1, 1}}, {0.12f, {1.08f, 0.9f}}, {0.3f, {0.96f, 1.06f}}, {0.5f, {1, 1}}});
    design.Animation(fmt::format("flower0{}", stage), grow)
        .Animation(fmt::format("flower0{}-loop", stage), Sway(kStages[stage]));
  }
  return design.StartWith("flower05-loop");
}

const RigEntry kEventFlower("Rigs/EventFlower", EventFlower());

}  // namespace
}  // namespace popcove
