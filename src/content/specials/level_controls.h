// The game scene's controls, apart from aiming.
#pragma once

#include "engine/scene/object.h"

namespace popcove {

class mainscript;

// The three boosters, in a row to the right of the launcher.
void BuildBoosters(Object& bottomPanel);
// What stands around the launcher: the swap button, the boosters' cancel button and the rocket meter.
void BuildLauncherControls(Object& scene, mainscript& board);
// The offer of extra moves and the ten-moves banner.
void BuildMovesNotices(Object& canvas);

}  // namespace popcove
