#pragma once

#include "engine/scene/object.h"

namespace popcove {

class ShotControll3D;

// The figure that shows costumes and launchers, on a canvas of its own above the popups. It stands on the wardrobe's
// stage.
ShotControll3D& BuildWardrobeModel(Object& canvas);

}  // namespace popcove
