#pragma once

#include "engine/scene/object.h"

namespace popcove {

// "LevelCleared": the hidden banner of a win, where rescued pets gather.
void BuildLevelCleared(Object& canvas);

}  // namespace popcove
