/*
 * Builds three particle effects through one helper, which puts a ParticleSystem on a new child of
 * the given parent. They differ in their emitters: a burst that waits, an endless trickle and a
 * single shower. A field that an emitter leaves out keeps its default.
 */
#include "content/rewards/reward_effects.h"

#include "content/kit/kit.h"

namespace popcove {
namespace {

kit::Piece<ParticleSystem> Effect(Object& parent, std::string name, Vec2 position, Emitter emitter) {
  return kit::Piece(kit::Group(parent, std::move(name), position).Add<ParticleSystem>(std::move(emitter)));
}

}  // namespace

// 12 coins at once and 40 a second for 0.3 s make about 24. They fly up to 35 degrees either side
// of straight up; the fastest climbs 1000² / (2 * 2000) = 250 before it falls. Nothing shows until
// the owner plays the returned piece.
kit::Piece<ParticleSystem> GoldBurst(Object& parent, Vec2 position) {
  return Effect(parent, "GoldBurst", position,
                {.pictures = {"item/gold"},
                 .burst = 12,
                 .rate = 40,
                 .duration = 0.3f,
                 .life = {0.8f, 1.1f},
                 .direction = {55, 125},
                 .speed = {550, 1000},
                 .gravity = 2000,
                 .size = {40, 68},
                 .spin = {-360, 360},
                 .colorOverLife = {kWhite, kWhite, kWhite, kWhite, kTransparent},
                 .playOnEnable = false});
}

// Stars grow from nothing and shrink back, so none pops in or out. With a mean life of 0.7 s, 12
// per second keep about 8 in view.
kit::Piece<ParticleSystem> Twinkle(Object& parent, Vec2 position, Vec2 area, float perSecond) {
  return Effect(parent, "Twinkle", position,
                {.pictures = {"kit/sparkle"},
                 .rate = perSecond,
                 .loops = true,
                 .life = {0.5f, 0.9f},
                 .box = area,
                 .size = {26, 60},
                 .sizeOverLife = {0, 1, 0},
                 .spin = {-90, 90},
                 .colors = {kWhite, kit::kSunlight}});
}

// Unlike GoldBurst it leaves playOnEnable at its default, so the delay is what times the shower.
kit::Piece<ParticleSystem> Confetti(Object& parent, Vec2 position, float delay) {
  return Effect(parent, "Confetti", position,
                {.pictures = {"fx/confetti", "fx/star"},
                 .burst = 50,
                 .delay = delay,
                 .life = {1.2f, 1.9f},
                 .direction = {20, 160},
                 .speed = {500, 1400},
                 .gravity = 900,
                 .drag = 2.2f,
                 .size = {16, 28},
                 .rotation = {0, 360},
                 .spin = {-400, 400},
                 .colors = {kit::kSunlight, Color::Hex(0xff6fa8), Color::Hex(0x5fd0ff), Color::Hex(0x8be35a)}});
}

}  // namespace popcove
