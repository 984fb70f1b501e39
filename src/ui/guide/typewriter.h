// How a guide's line writes itself out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace popcove {

// What the line shows at each step: nothing, then one character more at a time, and last the whole line. Characters
// are counted as the player sees them, so a step never cuts one in half.
std::vector<std::string> TypewriterSteps(std::string_view line);

}  // namespace popcove
