// Shells, ice, black holes, division bubbles, cobwebs, two-colour bubbles and the centre of a turning grid.
#include "gameplay/extras/special_bubbles.h"

#include "content/specials/effect_parts.h"
#include "engine/anim/clip_player.h"
#include "engine/draw/sprite_renderer.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/wait_markers.h"
#include "gameplay/extras/flyers.h"

namespace popcove {
namespace {

using namespace fx;

// Keys for one full turn at constant speed. The end angle looks the same as the start, so a
// looping clip has no visible seam.
Keys<float> Turning(float seconds) { return {{0, 0}, {seconds, -360, Ease::Linear}}; }

// One animation for each colour that the pearl inside can have.
RigDesign ShellOpening() {
  RigDesign shell = RigDesign().Part("shine", "fx/rays", {.scale = {0.7f, 0.7f}}).Part("shell", "bubble/shell_open");
  // The first entry spells out the pair type, and the braced ones after it take theirs from it.
  for (auto [color, shine] : {std::pair{"BLUE", kSea},
                              {"GREEN", kLime},
                              {"RED", kRose},
                              {"VIOLET", kDusk},
                              {"YELLOW", kGold},
                              {"ORANGE", kFire}}) {
    // The animation's name is the colour's text, so whoever plays it must use the same spelling.
    // The shell swells by 0.2 seconds and is gone by 0.6, while the rays fade from 0.3 to 0.7 and
    // so outlast it slightly.
    shell.Animation(color, Clip()
                               .Tint("shine", {{0, shine}})
                               .Rotate("shine", {{0, 0}, {0.7f, 50, Ease::Linear}})
                               .Alpha("shine", {{0.3f, 1}, {0.7f, 0}})
                               .Scale("shell", {{0, 0.9f}, {0.2f, 1.35f, Ease::OutBack}})
                               .Alpha("shell", {{0.25f, 1}, {0.6f, 0}}));
  }
  // No starting animation is set, unlike for the black hole and the helm, because the right one
  // depends on the pearl's colour.
  return shell;
}
const RigEntry kShellOpening("Rigs/ShellOpening", ShellOpening());

void BuildShellOpening(Object& root) {
  // Bubbles stay in front of the shell as it swells, since the figure takes the order behind them.
  Figure(root, "Rigs/ShellOpening", {}, kBehindBubbles);
  Emit(root, Debris("fx/shell_sliver", 7, 32));
  Emit(root, Ring(kWhite, 140));
}
const TemplateEntry kShell("Specials/ShellOpening", BuildShellOpening);

const TemplateEntry kIceCrack("Specials/IceCrack", OneOff({Flash(kSea, 110), Debris("fx/ice_sliver", 8, 32)}));
const TemplateEntry kPairSplit("Specials/PairSplit", OneOff({Ring(kWhite, 130), Sparks({kWhite, kGold}, 8, 360)}));

// The chapters differ only in the picture of the hole. The turn and the pulse are both given 3
// seconds, so that they come round together when the clip loops.
RigDesign BlackHole(int chapter) {
  return RigDesign()
      .Part("hole", "bubble/black_hole_" + std::to_string(chapter))
      .Animation("idle", Clip().Rotate("hole", Turning(3)).Scale("hole", Swing(1, 1.06f, 3, 2)).Looping())
      .StartWith("idle");
}
// These names are lookup keys, so a change of spelling here must also be made wherever the rig is
// asked for, as BuildBlackHole does with the first.
const RigEntry kBlackHoles[]{{"Rigs/BlackHole", BlackHole(1)},
                             {"Replace/Ballhole/Ball-blcakhole_2", BlackHole(2)},
                             {"Replace/Ballhole/Ball-blcakhole_3", BlackHole(3)},
                             {"Replace/Ballhole/Ball-blcakhole_4", BlackHole(4)},
                             {"Replace/Ballhole/Ball-blcakhole_5", BlackHole(5)}};

// Starts with the first chapter's look; the other four rigs are registered under names of their
// own.
void BuildBlackHole(Object& root) {
  Figure(root, "Rigs/BlackHole");
  root.Add<BallBlackHole>();
}
// The name is built from the class's own constant, so the template and the code that uses that
// constant cannot drift apart.
const TemplateEntry kBlackHole(std::string("Specials/") + BallBlackHole::kOverlayName, BuildBlackHole);
const TemplateEntry kBlackHolePull("Specials/BlackHolePull", OneOff({{.pictures = {"fx/ring"},
                                                                      .burst = 1,
                                                                      .life = 0.5f,
                                                                      .size = 220,
                                                                      .sizeOverLife = {1, 0.7f, 0.15f},
                                                                      .colors = {kDusk}},
                                                                     {.pictures = {"fx/spark"},
                                                                      .burst = 14,
                                                                      .life = 0.45f,
                                                                      .radius = 110,
                                                                      .speed = -230,
                                                                      .size = {16, 30},
                                                                      .colors = {kDusk, kWhite}}}));

void BuildSliver(Object& root) {
  root.Add<WaitForAnimControl>();
  Emit(root, Glitter({kRose, kWhite}, 40, 14));
  // The spin and the pulse play on a child, so they do not disturb the position, rotation or scale
  // of the root, which other code can then move freely.
  Object& picture = root.AddChild("Picture");
  picture.Add<SpriteRenderer>("bubble/division_sliver", 1).Layer(SortingLayer::Foreground);
  picture.Add<ClipPlayer>(Clip().Rotate("", Turning(0.6f)).Scale("", Swing(1, 1.3f, 0.6f)).Looping());
}

void BuildDivision(Object& root) {
  // OneOff returns a builder, which is called at once on this root, so the burst and the division
  // component share one object.
  OneOff({Ring(kRose, 170), Sparks({kRose, kWhite}, 10, 420)})(root);
  // The sliver's template is made in place from its builder and has no entry of its own in this
  // table of specials.
  root.Add<BallDivision>().littleSliver = Template("Sliver", BuildSliver);
}
const TemplateEntry kDivision("Specials/Division", BuildDivision);

// Makes the burst for a web of one silk colour, given as 0xRRGGBB; 0xdcffc8, for instance, is 220,
// 255, 200, a pale green. The changes to gravity and colour touch only this copy of the debris.
Template::Builder TornWeb(std::uint32_t silk) {
  Emitter wisps = Debris("fx/web_wisp", 12, 70);
  wisps.gravity = 200;
  wisps.colors = {Color::Hex(silk)};
  return OneOff({wisps, Ring(Color::Hex(silk), 150)});
}
// BuildCobweb asks for the first of these by name as the effect of its web's end, so that name
// must stay the same in both places.
const TemplateEntry kTornWebs[]{{"Specials/CobwebBalleff", TornWeb(0xffffff)},
                                {"Replace/Spideweb/CobwebBalleff_2", TornWeb(0xdcffc8)},
                                {"Replace/Spideweb/CobwebBalleff_3", TornWeb(0xffe9c2)},
                                {"Replace/Spideweb/CobwebBalleff_4", TornWeb(0xffdff0)},
                                {"Replace/Spideweb/CobwebBalleff_5", TornWeb(0xd8dcff)}};

// The root is the holder that goes with the web.
void BuildCobweb(Object& root) {
  // The web is a child so that its scale and its rocking leave the holder as it is.
  Object& web = root.AddChild("Web");
  // The tag goes on the web and not on the holder, so a search by tag arrives at the object that
  // carries CenterCobweb.
  web.Tag(kCenterTag);
  // Wide enough to reach behind the bubbles that it holds.
  web.LocalScale(1.45f);
  web.Add<SpriteRenderer>("bubble/cobweb_1", kBehindBubbles);
  web.Add<ClipPlayer>(Clip().Rotate("", Swing(-4, 4, 2.6f)).Looping());
  web.Add<CenterCobweb>().onDestroyEffect = Template("Specials/CobwebBalleff");
}
const TemplateEntry kCobweb("Specials/CobwebBall", BuildCobweb);

// A pet in a ship's wheel, waiting to be let out.
RigDesign Helm(const std::string& pet) {
  // The blink is a child part of the pet, so it follows the bobbing and tilting. It starts
  // inactive and shows from 2.2 to 2.35 seconds, and the key at 0 hides it again on each loop.
  return RigDesign()
      .Part("helm", "bubble/helm")
      .Part("pet", "pet/" + pet + "_body_color", {.scale = {0.74f, 0.74f}})
      .Part("blink", "pet/" + pet + "_blink_color", {.parent = "pet", .active = false})
      .Animation("idle", Clip()
                             .MoveY("pet", Swing(-2, 2, 3.2f, 3))
                             .Rotate("pet", Swing(-7, 7, 3.2f))
                             .Active("blink", {{0, false}, {2.2f, true}, {2.35f, false}})
                             .Looping())
      .StartWith("idle");
}
const RigEntry kParrotHelm("Rigs/ParrotHelm", Helm("bird"));
const RigEntry kFishHelm("Rigs/FishHelm", Helm("fish"));
// The two centres differ only in the rig they show, and each finds it by the name registered
// above.
const TemplateEntry kCentre("Specials/Centre", [](Object& root) { Figure(root, "Rigs/ParrotHelm"); });
const TemplateEntry kFishCentre("Specials/FishCentre", [](Object& root) { Figure(root, "Rigs/FishHelm"); });

}  // namespace
}  // namespace popcove
