#pragma once

#include "engine/base/names.h"

namespace popcove {

// How the last level was left, and so how the map or the next level is entered.
enum class GameStartType { Start, Restart, Retry, Next, Bonus };
ENUM_NAMES(GameStartType, Start, Restart, Retry, Next, Bonus)

}  // namespace popcove
