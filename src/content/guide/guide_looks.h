// What the guides' overlays share.
#pragma once

#include "engine/base/color.h"

namespace popcove::guide_look {

// The story covers everything but the loading screen, guides and popups alike.
inline constexpr int kStoryOrder = 150;
// The dimming, as the guide's mask has it; each step sets how strong.
inline constexpr Color kDim{0, 0, 0, 1};

}  // namespace popcove::guide_look
