// The glitter around rewards.
#pragma once

#include "content/kit/piece.h"
#include "engine/particles/particle_system.h"

namespace popcove {

// A fountain of coins, which waits to be played.
kit::Piece<ParticleSystem> GoldBurst(Object& parent, Vec2 position);
// Stars that twinkle for ever all over an area.
kit::Piece<ParticleSystem> Twinkle(Object& parent, Vec2 position, Vec2 area, float perSecond);
// One shower of confetti.
kit::Piece<ParticleSystem> Confetti(Object& parent, Vec2 position, float delay = 0);

}  // namespace popcove
