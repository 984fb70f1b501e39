#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace popcove {

class Rig;

// Lets one of this chapter's pets loose, facing either way. Null when the palette has none.
Rig* ReleasePet(Vec2 position, std::string_view skin);

}  // namespace popcove
