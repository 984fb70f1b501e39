#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace popcove::playtest {

struct ShotChoice {
  Vec2 aim;  // where to touch the board
  bool swapFirst = false;
};

// What a sensible player would shoot next on a settled board. It looks one shot ahead.
ShotChoice ChooseShot(Rng& chance, bool maySwap);

// A shot aimed anywhere a finger could aim, as a player who has not looked.
ShotChoice CarelessShot(Rng& chance);

// Where to touch the board so that the shot lands in a cell; none when no shot does.
std::optional<Vec2> AimAtCell(int row, int col);

}  // namespace popcove::playtest
