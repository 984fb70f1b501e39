// How the bubbles that carry a power look while they wait.
#include "content/specials/effect_parts.h"
#include "engine/anim/clip_player.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/particles/trail.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/extras/special_bubbles.h"

namespace popcove {
namespace {

using namespace fx;

// A badge with a pulsing halo.
RigDesign PowerBadge() {
  // One rig serves all the badges: the skin picks the picture, so bomb draws bubble/bomb. It sways
  // unless the caller asks for throb, as the bombs and the rocket do. In both clips the halo
  // pulses in the same time as the badge moves, so they stay in step.
  return RigDesign()
      .Part("halo", "fx/glow", {.scale = {0.9f, 0.9f}, .tint = kGold})
      .Part("badge", "bubble/{skin}")
      .Skin("water", "water")
      .Skin("lightning", "lightning")
      .Skin("bomb", "bomb")
      .Skin("small_bomb", "small_bomb")
      .Skin("grow", "grow")
      .Skin("rocket", "rocket")
      .Animation("throb", Clip().Scale("badge", Swing(1, 1.07f, 0.7f)).Alpha("halo", Swing(0.2f, 0.8f, 0.7f)).Looping())
      .Animation("sway", Clip().Rotate("badge", Swing(-10, 10, 1.8f)).Alpha("halo", Swing(0.2f, 0.8f, 1.8f)).Looping())
      .StartWith("sway");
}
const RigEntry kPowerBadge("Rigs/PowerBadge", PowerBadge());

// The row-clearing power is water on the board, and lightning as the player's booster.
class LightningWhenLoaded final : public Component {
  // This waits for Start because the bubble may not have its parent yet while it is being built.
  // Without a Ball above it, or with a disabled one, it stays water. The check is made once, and
  // it needs the Rig on this same object, where BuildWater puts it.
  void Start() override {
    const Ball* ball = Self().GetInParents<Ball>();
    if (ball && ball->Enabled()) Get<Rig>()->Skin("lightning");
  }
};

void BuildWater(Object& root) {
  Figure(root, "Rigs/PowerBadge", "water");
  root.Add<LightningWhenLoaded>();
  Emitter crackle = Glitter({kGold, kSea}, 22, 46);
  crackle.playOnEnable = false;
  Emit(root, crackle);
}

void BuildBomb(Object& root) {
  Figure(root, "Rigs/PowerBadge", "bomb").Loop("throb");
  Emit(root, Glitter({kGold, kFire}, 16, 6)).Self().LocalPosition({0.31f, 0.3f});
}

// The trail, the emission and the arrival are built switched off. No pointer to them is kept here,
// so their names are what other code has to find them by.
void BuildRocket(Object& root) {
  Figure(root, "Rigs/PowerBadge", "rocket").Loop("throb");
  Object& trail = root.AddChild("Rocket_trail_02");
  trail.Add<Trail>(TrailStyle{.headWidth = 54, .headColor = kGold, .tailColor = kFire.WithAlpha(0)});
  trail.Active(false);
  Emit(root, Glitter({kGold, kFire, kWhite}, 120, 24), "Rocket_emission_eff").Active(false);
  ParticleSystem& arrival = Emit(root, Ring(kGold, 220), "bubble_rocket_full_in_eff");
  // The sparks hang under the ring, so switching the arrival on sets off both.
  Emit(arrival.Self(), Sparks({kGold, kWhite}, 14, 520));
  arrival.Active(false);
}

// The exchange clip swings the arrow from 60 degrees to 0, the angle that idel leaves alone, so
// idel can follow without a jump.
const RigEntry kArrow("Rigs/LaserArrow",
                      RigDesign()
                          .Part("arrow", "bubble/laser_arrow")
                          .Animation("idel", Clip().MoveX("arrow", Swing(2, -3, 0.8f)).Looping())
                          .Animation("exchange", Clip().Rotate("arrow", {{0, 60}, {0.3f, 0, Ease::OutBack}}))
                          .StartWith("idel"));

// It points left, like the arrow it is a child of.
Object& AddBeam(Object& arrow) {
  constexpr float kLength = 16;
  constexpr float kArtLength = 0.64f;
  Object& beam = arrow.AddChild("Beam");
  // The ray is stretched about its middle, so it is moved half its length to the left to begin at
  // the arrow. At 16 long its middle is at -8 and it reaches from 0 to -16; the picture is 0.64
  // wide, which makes the scale 25.
  Object& ray = beam.AddChild("Ray", {-kLength / 2, 0});
  ray.Add<SpriteRenderer>("fx/beam").Layer(SortingLayer::Foreground);
  ray.LocalScale({kLength / kArtLength, 1});
  // Only the thickness is animated: the ray swells to 1.4, settles, and has shrunk to nothing at
  // 0.5 s.
  beam.Add<ClipPlayer>(Clip().ScaleY("Ray", {{0, 0.2f}, {0.08f, 1.4f}, {0.3f, 1}, {0.5f, 0}}));
  Emit(beam, Flash(kRose, 200));
  beam.Active(false);
  return beam;
}

void BuildArrowLaser(Object& root) {
  root.Tag("ExtraFeatures");
  // The group sorts the dial and the arrow as one thing on top of the bubble, so that neighbouring
  // bubbles can't come between them.
  root.Add<SortingGroup>().Order(kOnBubble);
  root.AddChild("Dial").Add<SpriteRenderer>("bubble/laser");
  Object& arrow = root.AddChild("Arrow");
  auto& laser = root.Add<ArrowLaser>();
  laser.skAnimation = Figure(arrow, "Rigs/LaserArrow");
  // The beam is a child of the arrow and not of the root, so it fires wherever the arrow is
  // turned.
  laser.goLaserEffect = AddBeam(arrow);
}

const TemplateEntry kWater("Specials/Water", BuildWater);
const TemplateEntry kBomb("Specials/Bomb", BuildBomb);
const TemplateEntry kGrow("Specials/Grow", [](Object& root) { Figure(root, "Rigs/PowerBadge", "grow"); });
const TemplateEntry kSmallBomb("Specials/SmallBomb",
                               [](Object& root) { Figure(root, "Rigs/PowerBadge", "small_bomb").Loop("throb"); });
const TemplateEntry kRocket("Specials/Bubble_rocket_ani", BuildRocket);
const TemplateEntry kArrowLaser("Specials/ArrowLaser", BuildArrowLaser);
// This one has no badge, only endless sparkles that appear 26 to 52 units from the middle.
const TemplateEntry kRainbow("Particles/Rainbow", [](Object& root) {
  Emit(root, Glitter({kRose, kGold, kLime, kSea, kDusk}, 26, 52));
});

}  // namespace
}  // namespace popcove
