// The ghost that is shut in a bubble, and the one that gets out.
#include "content/specials/effect_parts.h"
#include "gameplay/extras/flyers.h"

namespace popcove {
namespace {

using namespace fx;

const RigEntry kShutIn(
    "Rigs/GhostInBubble",
    RigDesign()
        .Part("ghost", "bubble/ghost")
        .Animation("idle", Clip().MoveY("ghost", Swing(-1, 2, 2.4f, 2)).Rotate("ghost", Swing(-7, 7, 2.4f)).Looping())
        .StartWith("idle"));

// The escape ends at scale 1 and height 0, which is where fly begins, so the change between them
// doesn't show. The skins' names must match the colours given to FlyingGhost, which passes them on
// to the rig.
RigDesign FreeGhost() {
  RigDesign ghost = RigDesign().Part("glow", "fx/glow").Part("body", "ghost/body_{skin}");
  for (const char* color : {"blue", "green", "red", "violet", "yellow", "orange"}) ghost.Skin(color, color);
  return ghost
      .Animation(
          "escape",
          Clip()
              .Squash("body", {{0, {0.3f, 0.3f}}, {0.18f, {0.95f, 1.4f}}, {0.34f, {1.25f, 0.95f}}, {0.5f, {1, 1}}})
              .MoveY("body", {{0, 0}, {0.25f, 36, Ease::OutQuad}, {0.5f, 0}})
              .Then("fly"))
      .Animation("fly", Clip().Rotate("body", Swing(-12, 12, 0.4f)).ScaleY("body", Swing(1, 1.12f, 0.4f, 2)).Looping())
      .StartWith("escape");
}
const RigEntry kFree("Rigs/Ghost", FreeGhost());

// The builder runs long after this call, when the colour's string is gone, so it captures copies
// and not references. The ring plays once as the ghost appears, while the glitter goes on for as
// long as the ghost does. The strike is only a template here, left for FlyGhost to use.
TemplateEntry FlyingGhost(const std::string& color, Color shine) {
  return {"Specials/FlyGhost_" + color, [color, shine](Object& root) {
            Emit(root, Ring(shine, 150));
            Emit(root, Glitter({shine, kWhite}, 45, 30));
            Figure(root, "Rigs/Ghost", color).Layer(SortingLayer::Foreground);
            root.Add<FlyGhost>().special_boom_eff = Template(
                "GhostStrike", OneOff({Flash(shine, 190), Ring(kWhite, 230), Sparks({shine, kWhite}, 14, 560)}));
          }};
}
// One entry for each colour, named after it, such as Specials/FlyGhost_blue. A new colour needs a
// line here and a skin in FreeGhost.
const TemplateEntry kFlyingGhosts[]{FlyingGhost("blue", kSea),    FlyingGhost("green", kLime),
                                    FlyingGhost("red", kRose),    FlyingGhost("violet", kDusk),
                                    FlyingGhost("yellow", kGold), FlyingGhost("orange", kFire)};

// The boss tells its ghosts by this name.
const TemplateEntry kOverlay("Specials/ghost", [](Object& root) { Figure(root, "Rigs/GhostInBubble"); });

}  // namespace
}  // namespace popcove
