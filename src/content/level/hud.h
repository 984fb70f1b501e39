// The figures shown during a level.
#pragma once

#include "content/kit/piece.h"
#include "engine/scene/template.h"
#include "gameplay/level/goal.h"

namespace popcove {

class ShotControll3D;

// A group in a screen-sized parent that stands on a point of the board, with the board's scale, on every screen.
kit::Piece<> PinToBoard(Object& parent, std::string name, Vec2 worldPosition);

// The bar along the top. A boss's has "ProgressBar/ImageBoss" for his portrait.
Template TopCanvasFor(TargetType goal);

// The moves left, on the launcher's face, and the hint to swap.
void BuildMovesDisplay(Object& canvasMoves, const ShotControll3D& launcher);

}  // namespace popcove
