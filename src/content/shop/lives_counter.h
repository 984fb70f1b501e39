#pragma once

#include "content/kit/piece.h"

namespace popcove {

// A heart that holds the number of lives beside the time to the next one, or the countdown of unlimited lives. It is
// the size of a kit::Counter and keeps itself up to date.
kit::Piece<> BuildLivesCounter(Object& parent, std::string name, Vec2 position, float width = 200);

}  // namespace popcove
