// What the effects of powers and special bubbles are put together from.
#pragma once

#include <string>

#include "engine/anim/rig.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

namespace popcove::fx {

// Sorting orders on the default layer.
inline constexpr int kBehindBubbles = -5;
inline constexpr int kOnBubble = 20;

inline constexpr Color kGold = Color::Hex(0xffd84a);
inline constexpr Color kFire = Color::Hex(0xff7a22);
inline constexpr Color kSea = Color::Hex(0x6fd6ff);
inline constexpr Color kRose = Color::Hex(0xff6fc0);
inline constexpr Color kLime = Color::Hex(0x9cf05a);
inline constexpr Color kDusk = Color::Hex(0xb478ff);

// Particles on a child of their own, in front of the board.
ParticleSystem& Emit(Object& parent, Emitter emitter, std::string name = "Particles");
// A template of one-off emitters, which goes when they have played.
Template::Builder OneOff(std::vector<Emitter> emitters);
// A rig on the object itself.
Rig& Figure(Object& object, std::string_view design, std::string_view skin = {}, int order = kOnBubble);

// Sizes and speeds are in art units.
Emitter Ring(Color color, float size);
Emitter Flash(Color color, float size);
Emitter Sparks(std::vector<Color> colors, int count, float speed);
// Pieces that tumble and fall.
Emitter Debris(std::string picture, int count, float size);
// Endless sparkles around the object, which stay behind when it moves.
Emitter Glitter(std::vector<Color> colors, float rate, float radius);

}  // namespace popcove::fx
