#pragma once

#include "engine/base/names.h"

namespace popcove {

// Flags. Each scene bears the name of its flag.
enum class SceneTypes { start = 2, main = 4, game = 8, ANY = 255 };
ENUM_NAMES(SceneTypes, start, main, game, ANY)

constexpr SceneTypes operator|(SceneTypes a, SceneTypes b) {
  return static_cast<SceneTypes>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace popcove
