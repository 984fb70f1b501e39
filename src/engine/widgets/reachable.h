// What a finger could press right now, for driving the game from outside.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace popcove {

struct ReachableControl {
  std::string path;
  std::string label;
  Vec2 screenPoint;  // a press here goes to the control
};

// The usable buttons, toggles and fields that are on the screen and not wholly covered or clipped, in tree order.
std::vector<ReachableControl> ReachableControls();

}  // namespace popcove
