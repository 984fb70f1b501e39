// The butterfly, the flowers it is making for, and the rest of a Climb level.
#include "content/level/board_pieces.h"
#include "content/specials/effect_parts.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/modes/climb.h"

namespace popcove {
namespace {

using namespace fx;

// Small enough to touch only a bubble in its own cell.
constexpr float kBodyRadius = 0.15f;
constexpr Vec2 kFlowerBed{0, 6.9f};
// The height of the border's top edge, not of its middle; BuildBorder shifts the box to fit.
constexpr float kDropBelow = -2.5f;
constexpr Vec2 kBorderSize{10, 6};

// Both wings share one set of keys, so they always beat together. The seconds are for the whole
// clip: 2.4 s with 3 beats makes 0.8 s a beat.
Clip Flapping(float narrowest, float seconds, int beats) {
  Keys<float> beat = Swing(1, narrowest, seconds, beats);
  return Clip().ScaleX("leftWing", beat).ScaleX("rightWing", beat);
}

// Everything hangs from "all", so one track can move, tilt or fade the whole butterfly. The clip
// idle-translucent is the only one that doesn't loop: its fade from 1 to 0.45 would start afresh
// on every round.
const RigEntry kButterfly(
    "Rigs/Butterfly",
    RigDesign()
        .Part("all")
        .Part("glow", "fx/glow", {.parent = "all", .tint = kGold})
        .Part("leftWing", "butterfly/wing", {.parent = "all", .scale = {-1, 1}})
        .Part("rightWing", "butterfly/wing", {.parent = "all"})
        .Part("body", "butterfly/body", {.parent = "all"})
        .Animation(
            "idle",
            Flapping(0.55f, 2.4f, 3).MoveY("all", Swing(-3, 3, 2.4f)).Rotate("all", Swing(-6, 6, 2.4f)).Looping())
        .Animation("fly", Flapping(0.35f, 0.3f, 2).Scale("all", Swing(1.1f, 1.2f, 0.3f)).Looping())
        .Animation("stop", Flapping(0.7f, 1.6f, 1).Looping())
        .Animation("idle-translucent", Flapping(0.55f, 0.6f, 1).GroupAlpha("all", {{0, 1}, {0.2f, 0.45f}}))
        .StartWith("idle"));

void BuildFlowerBed(Object& root) {
  root.LocalPosition(kFlowerBed);
  root.Add<SpriteRenderer>("board/flower_bed", kBehindBubbles);
  Emitter pollen = Glitter({kGold, kWhite}, 8, 10);
  pollen.box = {700, 100};
  // Self() is the child that Emit has made, so this lifts the pollen and leaves the bed where it
  // is.
  Emit(root, pollen).Self().LocalPosition({0, 1});
}

// The collider is on the root and the rig on a child, so the picture can be moved without moving
// what the bubbles touch. The flower bed is handed over as a template, to be built when it is
// needed.
void BuildClimber(Object& root) {
  root.Tag(kExtraFeaturesTag);
  root.Layer(kClimberLayer);
  root.Add<CircleCollider>(kBodyRadius).IsTrigger(true);
  Emit(root, Glitter({kGold, kWhite}, 9, 40));
  auto& climber = root.Add<ClimbBall>();
  climber.upFlower = Template("FlowerBed", BuildFlowerBed);
  climber.butterfly = Figure(root.AddChild("Butterfly"), "Rigs/Butterfly");
  climber.butterfly->Layer(SortingLayer::Foreground);
}
const TemplateEntry kClimber("Specials/Climber", BuildClimber);

void BuildBorder(Object& root) {
  root.Layer(kClimberLayer);
  root.LocalPosition({0, kDropBelow});
  auto& trigger = root.Add<BoxCollider>(kBorderSize);
  // The box is centred on its offset, so half the height down puts its top edge at the object's
  // own height. With a height of 6 it reaches from -2.5 to -8.5.
  trigger.Offset({0, -kBorderSize.y / 2});
  trigger.IsTrigger(true);
  root.Add<BorderColliderControl>();
}

void BuildGridBuilder(Object& root) {
  auto& builder = root.Add<creatorClimbBall>();
  SetUpGridBuilder(builder);
  builder.climbRequire = Template("ClimbBorder", BuildBorder);
}
const TemplateEntry kBuilder("Specials/CreatorClimb", BuildGridBuilder);

}  // namespace
}  // namespace popcove
