#pragma once

#include "engine/scene/object.h"

namespace popcove {

class mainscript;

// The place where a level is played: the chapter's scenery and its weather, the bamboo frame, and the pots.
void BuildSurroundings(Object& scene, const mainscript& board);

}  // namespace popcove
