#pragma once

#include <SDL.h>

#include "engine/base/math.h"

namespace popcove::platform {

// The largest part of a surface that has the logical screen's shape, centred.
SDL_Rect Letterbox(Vec2 surface);

// Passes one of SDL's events on to Input or App. `windowSize` is in the units that mouse positions come in.
void Dispatch(const SDL_Event& event, Vec2 windowSize);

}  // namespace popcove::platform
