#pragma once

#include <string>

#include "gameplay/level/goal.h"

namespace popcove {

// The sprite that stands for a goal in the current chapter.
std::string GoalPicture(TargetType goal);

}  // namespace popcove
