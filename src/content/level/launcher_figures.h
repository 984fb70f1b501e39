// Pip and her launcher, in a level and as models for costumes.
#pragma once

#include "engine/scene/object.h"

namespace popcove {

class ShotControll3D;

// "Bubble_game_launcher_3D", around the board's launcher slot.
ShotControll3D& BuildLevelLauncher(Object& scene);

// Hidden until it is told to show Pip or the launcher, either of which stands on `ground` and is about 230 units tall.
// The parent may be in a canvas or in the world. Hand it to the scene's script as its `_shotController`.
ShotControll3D& BuildLauncherModel(Object& parent, std::string name, Vec2 ground);

}  // namespace popcove
