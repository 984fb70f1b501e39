// Praise for a good shot, and the fireworks and banner of a win.
#include "content/level/celebration.h"

#include "content/kit/kit.h"
#include "content/level/draw_orders.h"
#include "content/level/hud.h"
#include "engine/anim/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "gameplay/effects/ornaments.h"
#include "gameplay/effects/pets.h"
#include "gameplay/grid/grid_builder.h"

namespace popcove {
namespace {

// Fireworks take these in turn: with six colours and nine blooms, the last three repeat the first
// three.
constexpr std::array kPartyColors{Color::Hex(0xff4f8b), Color::Hex(0xffd52e), Color::Hex(0x5fe64a),
                                  Color::Hex(0xc070ff), Color::Hex(0xff9a2e), Color::Hex(0x3fe0ff)};

// Used by both the cheer and the win, which differ in the number of pieces. The three white steps
// keep a piece opaque for most of its life, and the last one fades it out.
Emitter Confetti(int count) {
  return {.pictures = {"fx/confetti", "fx/confetti", "fx/star"},
          .burst = count,
          .life = {1, 1.6f},
          .box = {300, 30},
          .direction = {20, 160},
          .speed = {350, 900},
          .gravity = 800,
          .drag = 2.5f,
          .size = {14, 26},
          .rotation = {0, 360},
          .spin = {-500, 500},
          .colors = {kPartyColors.begin(), kPartyColors.end()},
          .colorOverLife = {kWhite, kWhite, kWhite, kTransparent}};
}

// The word pops up in 0.35 seconds and swells slightly until 0.95, when it grows and fades
// together until 1.25. Its rise starts a little earlier, at 0.8, so that it is already moving when
// it begins to fade.
void BuildCheer(Object& root) {
  root.Add<Canvas>(SortingLayer::UI, kCheerOrder);
  auto cheer = kit::Group(root, "Cheer", {0, -50});
  cheer.Add<ParticleSystem>(Confetti(26));
  auto word = kit::Plate(cheer, "Word", {}, "praise/word_great", {});
  // The plate starts with the first of these pictures, so it has something to show before another
  // is chosen.
  word.Add<Perfect>().images = {"praise/word_great", "praise/word_super", "praise/word_wow", "praise/word_cool"};
  word.Add<ClipPlayer>(Clip()
                           .Scale("", {{0, 0}, {0.35f, 1, Ease::OutBack}, {0.95f, 1.05f}, {1.25f, 1.25f}})
                           .Rotate("", {{0, -14}, {0.35f, 4, Ease::OutBack}})
                           .MoveY("", {{0.8f, 0}, {1.25f, 60, Ease::InQuad}})
                           .Alpha("", {{0.95f, 1}, {1.25f, 0}}));
}

// One rocket and its bloom at `position`, which is where the rocket ends, not where it starts. The
// parts are timed by their delays alone, so nothing has to run between them.
void AddFirework(Object& root, Vec2 position, float delay, Color color) {
  constexpr float kClimb = 0.3f;
  constexpr float kClimbSpeed = 1500;
  // Starts as far below the bloom as the rocket climbs in its life: 0.3 seconds at 1500 is 450
  // units. Changing either constant moves the start along with it.
  auto rocket = kit::Group(root, "Rocket", position - Vec2{0, kClimb * kClimbSpeed});
  rocket.Add<ParticleSystem>(Emitter{.pictures = {"fx/streak"},
                                     .burst = 1,
                                     .delay = delay,
                                     .life = kClimb,
                                     .direction = 90,
                                     .speed = kClimbSpeed,
                                     .size = 120,
                                     .facesMotion = true,
                                     .colorOverLife = {kTransparent, kWhite, kWhite}});
  auto bloom = kit::Group(root, "Bloom", position);
  // From here on the delay is that of the burst. The rocket above has already taken the earlier
  // value, so this must stay between the two.
  delay += kClimb;
  bloom.Add<ParticleSystem>(Emitter{
      .pictures = {"fx/flash"}, .burst = 1, .delay = delay, .life = 0.25f, .size = 300, .sizeOverLife = {0.4f, 1, 1}});
  // Long streaks in the bloom's own colour. The strong drag stops their quick start, and then
  // gravity makes them droop.
  bloom.Add<ParticleSystem>(Emitter{.pictures = {"fx/streak"},
                                    .burst = 40,
                                    .delay = delay,
                                    .life = {0.6f, 0.9f},
                                    .speed = {560, 720},
                                    .gravity = 260,
                                    .drag = 3.6f,
                                    .size = {70, 100},
                                    .sizeOverLife = {1, 0.9f, 0.4f},
                                    .facesMotion = true,
                                    .colors = {color}});
  // Smaller sparks that outlast the streaks, up to 1.3 seconds against 0.9. Their size dips to
  // half and recovers before the end, which makes them twinkle. White is mixed in with the bloom's
  // colour.
  bloom.Add<ParticleSystem>(Emitter{.pictures = {"fx/star", "fx/spark"},
                                    .burst = 34,
                                    .delay = delay,
                                    .life = {0.8f, 1.3f},
                                    .speed = {150, 700},
                                    .gravity = 300,
                                    .drag = 3.4f,
                                    .size = {20, 38},
                                    .sizeOverLife = {1, 1, 0.5f, 1, 0.2f},
                                    .spin = {-200, 200},
                                    .colors = {color, color, kWhite}});
}

void BuildFireworks(Object& root) {
  constexpr float kGap = 0.24f;
  // In the order of firing. Neighbours in the list lie well apart, so that successive blooms do
  // not cover each other.
  constexpr Vec2 kBlooms[] = {{-170, 250}, {180, 340}, {10, 110},  {-210, 400}, {200, 130},
                              {-20, 360},  {-190, 70}, {160, 280}, {-90, 230}};
  for (std::size_t i = 0; i < std::size(kBlooms); ++i) {
    AddFirework(root, kBlooms[i], kGap * static_cast<float>(i), kPartyColors[i % kPartyColors.size()]);
  }
  // Nine gaps and two seconds make 4.16. The last rocket starts at 1.92 and bursts at 2.22, and
  // its sparks are gone by 3.52. A longer climb or spark life must still fit into the two seconds.
  root.Destroy(kGap * std::size(kBlooms) + 2);
}

const TemplateEntry kCheer("Effects/Cheer", BuildCheer);
const TemplateEntry kFireworks("Effects/Firework_01", BuildFireworks);

}  // namespace

void BuildLevelCleared(Object& canvas) {
  // Stays hidden after it is built, with LevelCompleteEffect on the same object.
  auto root = kit::Cover(canvas, "LevelCleared").Hidden();
  root.Add<LevelCompleteEffect>();
  // Just below the pets, who gather higher up on a wide screen.
  auto banner = kit::Group(PinToBoard(root, "Place", {0, creatorBall::IsWideScreen() ? 0.95f : 0.25f}), "Banner");
  kit::Rays(banner, "Rays", {}, 680, kit::kSunlight.WithAlpha(0.8f));
  banner.Add<ParticleSystem>(Confetti(70));
  kit::Ribbon(banner, "Ribbon", {}, 600, "Level Cleared!").Scale(1.18f);
  // The ribbon unrolls from its middle line in 0.35 seconds, while the rays take 0.5 to open
  // behind it. The paths name children of Banner, so renaming either child breaks its animation.
  banner.Add<ClipPlayer>(Clip()
                             .Squash("Ribbon", {{0, {0, 0.5f}}, {0.35f, {1, 1}, Ease::OutBack}})
                             .Scale("Rays", {{0, 0}, {0.5f, 1, Ease::OutCubic}}));
}

}  // namespace popcove
