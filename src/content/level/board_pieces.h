// The parts of the game scene that the rules depend on. Level files and scripts rely on these places.
#pragma once

#include "engine/scene/object.h"

namespace popcove {

class creatorBall;
class mainscript;

inline constexpr Vec2 kLauncherPosition{0, -3.6f};
inline constexpr Vec2 kSecondSlotPosition{0.9f, -4.3f};
inline constexpr Vec2 kThirdSlotPosition{-0.9f, -4.3f};
inline constexpr float kWallFace = 3.7f;

// The board with its grid root, walls, launcher slots and aim line.
mainscript& BuildBoard(Object& scene);

// What every goal's grid builder has in common.
void SetUpGridBuilder(creatorBall& builder);

}  // namespace popcove
