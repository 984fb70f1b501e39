// The pig that comes down at a win to catch the level's gold: it drops in, swallows coin after coin and leaves.
#include "content/kit/kit.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_design.h"
#include "meta/pig/pig_drop_in.h"

namespace popcove {
namespace {

// One round of Swallow. Most of its keys are fractions of this, so the round can be retimed here;
// the coin's fade-in stays at 0.08 seconds and must end before the 0.75 mark.
constexpr float kCoinTime = 0.55f;
constexpr Vec2 kSlot{18, 40};

// The squash starts at 0.43 seconds, just before the fall ends at 0.45, and is flattest at 0.53,
// so the pig seems to give under its own weight. The coin is held at zero alpha because the rig's
// coin is otherwise visible.
Clip ComeIn() {
  return Clip()
      .MoveY("root", {{0, 420}, {0.45f, 0, Ease::InQuad}})
      .GroupAlpha("root", {{0, 0}, {0.15f, 1}})
      .Squash("root", {{0.43f, {0.9f, 1.12f}},
                       {0.53f, {1.22f, 0.8f}, Ease::OutQuad},
                       {0.7f, {0.95f, 1.06f}},
                       {0.85f, {1, 1}},
                       {1.4f, {1.03f, 0.97f}},
                       {2, {1, 1}}})
      .Rotate("root", {{0.85f, 0}, {1.05f, 6}, {1.3f, -5}, {1.5f, 0}})
      .Alpha("coin", {{0, 0}})
      .Alpha("glow", {{0.45f, 0}, {0.7f, 1}})
      .Scale("glow", {{0.45f, 0.4f}, {0.9f, 1, Ease::OutBack}});
}

// One coin a round, swallowed with a gulp.
Clip Swallow() {
  // With rounds of 0.55 seconds the coin arrives at 0.44, has faded by 0.47, and the gulp is
  // deepest at 0.495. The glow's alpha is set here as well, because the offer's popup loops this
  // clip without ComeIn and the rig's own glow is transparent.
  return Clip()
      .Move("coin", {{0, kSlot + Vec2{0, 110}}, {kCoinTime * 0.8f, kSlot, Ease::InQuad}})
      .Alpha("coin", {{0, 0}, {0.08f, 1}, {kCoinTime * 0.75f, 1}, {kCoinTime * 0.85f, 0}})
      .Squash("root",
              {{kCoinTime * 0.78f, {1, 1}}, {kCoinTime * 0.9f, {1.1f, 0.9f}, Ease::OutQuad}, {kCoinTime, {1, 1}}})
      .Alpha("glow", {{0, 1}})
      .Scale("glow", {{0, 1}, {kCoinTime * 0.9f, 1.1f}, {kCoinTime, 1}})
      .Looping();
}

// Hides the coin at once, since Swallow may be cut off with a coin in mid-air. The pig swells to
// 1.12, then shrinks to nothing while it fades.
Clip GoOut() {
  return Clip()
      .Alpha("coin", {{0, 0}})
      .Scale("root", {{0, 1}, {0.15f, 1.12f, Ease::OutQuad}, {0.45f, 0, Ease::InBack}})
      .GroupAlpha("root", {{0.25f, 1}, {0.45f, 0}})
      .Alpha("glow", {{0, 1}, {0.3f, 0}});
}

// The root lies at the pig's foot, 56 below the body, so squashes press it towards the ground. The
// glow is outside the root and does not fall with the pig.
const RigEntry kPiggyBank(
    "Rigs/PiggyBank", RigDesign()
                          .Part("glow", "kit/glow",
                                {.scale = {2.2f, 2.2f}, .tint = kit::kSunlight.WithAlpha(0), .blend = Blend::Additive})
                          .Part("root", "", {.at = {0, -56}})
                          .Part("coin", "item/gold", {.parent = "root", .at = kSlot, .scale = {0.42f, 0.42f}})
                          .Part("body", "item/piggy", {.parent = "root", .at = {0, 56}})
                          .Animation("into", ComeIn())
                          .Animation("animation", Swallow())
                          .Animation("out", GoOut())
                          .StartWith("into"));

void BuildPigDropIn(Object& root) {
  auto& popup = root.Add<EndPigBankDialog>();
  popup.addPopMask = false;
  popup.isOpenAnimation = false;
  auto stage = kit::Group(root, "Pig", {0, 200}, {320, 480});
  popup.pigAnim = kit::Group(stage, "Rig", {0, 90}).Scale(2.2f).Add<Rig>("Rigs/PiggyBank");
  // The rig starts with "into", so its object is kept inactive to hold the drop back until it is
  // switched on.
  popup.pigAnim->Self().Active(false);
  auto text = kit::Group(stage, "Gold", {0, -105});
  popup.TextObj = text;
  kit::Picture(text, "Icon", {-62, 0}, "item/gold", 64);
  popup.addPigGoldText = kit::Title(text, "Text", {36, 0}, {160, 64}, "+0").FontSize(50);
  auto bar = kit::ProgressBar(stage, "Bar", {0, -170}, {300, 36}, kit::kYellow);
  // The popup gets both the whole bar and its fill: one to show or hide, the other to lengthen.
  popup.progressBar = bar;
  popup.progressPigImage = bar.fill;
}

const TemplateEntry kPigDropIn("Prefabs/EndPigBankDialog", BuildPigDropIn);

}  // namespace
}  // namespace popcove
