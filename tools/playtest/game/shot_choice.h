#pragma once

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace popcove::playtest {

struct ShotChoice {
  Vec2 aim;  // where to touch the board
  bool swapFirst = false;
};

// What a sensible player would shoot next on a settled board. It looks one shot ahead.
ShotChoice ChooseShot(Rng& chance, bool maySwap);

}  // namespace popcove::playtest
