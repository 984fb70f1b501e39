// The slot machine is a tiki with the reels in its mouth. It is two rigs, one behind the reels and one in front.
#pragma once

#include "engine/base/math.h"

namespace popcove::tiki {

inline constexpr char kHeadRig[] = "Rigs/Tiki";
inline constexpr char kMouthRig[] = "Rigs/TikiMouth";

inline constexpr Vec2 kMouth{0, -175};    // from the head's origin
inline constexpr Vec2 kTorch{279, 244};   // the right one
inline constexpr Vec2 kLever{312, -175};  // its hinge

}  // namespace popcove::tiki
