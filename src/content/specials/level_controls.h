// The game scene's controls, apart from aiming.
#pragma once

#include "engine/scene/object.h"

namespace popcove {

class mainscript;

// The three boosters, in a row to the right of the launcher.
void BuildBoosters(Object& bottomPanel);
// What stands around the launcher: the swap button, the boosters' cancel button and the rocket meter, with the mark
// by which the level's guides find the meter in the level's canvas.
void BuildLauncherControls(Object& scene, mainscript& board, Object& canvasMoves);
// The offer of extra moves and the ten-moves banner.
void BuildMovesNotices(Object& canvas);

}  // namespace popcove
