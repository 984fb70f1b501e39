// The gift box that shakes, throws its lid and shines, and the stage on which new equipment appears.
#include "content/kit/palette.h"
#include "engine/anim/rig_design.h"

namespace popcove {
namespace {

constexpr float kRayTurnTime = 16;

// The box falls 260 in 0.22 s, stretches just before landing and is flattened by 0.29 s. The
// shaking then grows from 7 to 10 degrees, and the lid hops higher each time, by 8, 12 and 16,
// whenever the box leans to the positive side. The clip ends pressed down at {1.24, 0.74}.
Clip DropAndShake() {
  return Clip()
      .MoveY("root", {{0, 260}, {0.22f, 0, Ease::InQuad}})
      .GroupAlpha("root", {{0, 0}, {0.1f, 1}})
      .Squash("root", {{0.2f, {0.92f, 1.1f}},
                       {0.29f, {1.2f, 0.78f}, Ease::OutQuad},
                       {0.42f, {1, 1}},
                       {0.95f, {1.06f, 1.06f}},
                       {1.2f, {1.24f, 0.74f}}})
      .Rotate("root", {{0.42f, 0}, {0.52f, 7}, {0.62f, -8}, {0.71f, 9}, {0.8f, -10}, {0.88f, 8}, {0.97f, 0}})
      .MoveY("lid", {{0.42f, 0}, {0.52f, 8}, {0.62f, 0}, {0.71f, 12}, {0.8f, 0}, {0.88f, 16}, {0.97f, 0}});
}

// Starts from {1.24, 0.74}, the squash in which DropAndShake ends; if the two differ, the box
// jumps between the clips. The lid fades only in the second part of its flight, and rays and glow
// open behind it.
Clip ThrowLid() {
  return Clip()
      .Squash("root",
              {{0, {1.24f, 0.74f}}, {0.1f, {0.88f, 1.18f}, Ease::OutQuad}, {0.25f, {1.05f, 0.95f}}, {0.4f, {1, 1}}})
      .Move("lid", {{0, {0, 0}}, {0.6f, {170, 380}, Ease::OutQuad}})
      .Rotate("lid", {{0, 0}, {0.6f, -70, Ease::OutQuad}})
      .Alpha("lid", {{0.35f, 1}, {0.6f, 0}})
      .Alpha("rays", {{0, 0}, {0.2f, 1}})
      .Scale("rays", {{0, 0.2f}, {0.5f, 1, Ease::OutBack}})
      .Alpha("glow", {{0, 0}, {0.1f, 1}})
      .Scale("glow", {{0, 0.4f}, {0.15f, 2}, {0.8f, 1}});
}

// Sets both alphas to 1 again, since the box's rays and glow are tinted with alpha 0. A full
// linear turn brings the rays back to their first angle, so a replay shows no jump.
Clip Shining() {
  return Clip()
      .Alpha("rays", {{0, 1}})
      .Rotate("rays", {{0, 0}, {kRayTurnTime, -360, Ease::Linear}})
      .Alpha("glow", {{0, 1}})
      .Scale("glow", Swing(1, 1.2f, kRayTurnTime, 10));
}

// Keeps the colour and drops just the alpha, so a clip can light a part by raising its alpha
// alone.
constexpr Color kUnlit = kit::kSunlight.WithAlpha(0);

// Body and lid count from "root", which sits 70 below the middle: the body ends up at 0 and the
// lid at 86. Squash and rotation therefore work from the foot of the box. The skin's second name
// fills {skin}, so "gold" gives "box/body_gold".
const RigEntry kBox("Rigs/RewardBox",
                    RigDesign()
                        .Part("rays", "kit/rays", {.at = {0, 50}, .tint = kUnlit})
                        .Part("glow", "kit/glow", {.at = {0, 55}, .tint = kUnlit, .blend = Blend::Additive})
                        .Part("root", "", {.at = {0, -70}})
                        .Part("body", "box/body_{skin}", {.parent = "root", .at = {0, 70}})
                        .Part("lid", "box/lid_{skin}", {.parent = "root", .at = {0, 156}})
                        .Skin("sliver", "silver")
                        .Skin("gold", "gold")
                        .Skin("purple", "purple")
                        .Animation("waiting", Clip().GroupAlpha("root", {{0, 0}}))
                        .Animation("open_1", DropAndShake())
                        .Animation("open_2", ThrowLid())
                        .Animation("open_3", Shining().Alpha("lid", {{0, 0}}))
                        .StartWith("waiting"));

// These parts are lit from the start, so "open" grows them from scale 0 instead. It ends with the
// glow at 1, where the swing of "open-idle" begins. No starting animation is set, so the owner has
// to play "open".
const RigEntry kStage("Rigs/EquipStage", RigDesign()
                                             .Part("rays", "kit/rays", {.scale = {2.2f, 2.2f}, .tint = kit::kSunlight})
                                             .Part("glow", "kit/glow", {.scale = {2.2f, 2.2f}, .tint = kit::kSunlight})
                                             .Animation("open", Clip()
                                                                    .Scale("rays", {{0, 0}, {0.6f, 1, Ease::OutBack}})
                                                                    .Scale("glow", {{0, 0}, {0.2f, 1.8f}, {0.6f, 1}}))
                                             .Animation("open-idle", Shining()));

}  // namespace
}  // namespace popcove
