// The curves that give a change its pace. "In" starts slowly and "Out" ends slowly.
#pragma once

#include <cstdint>

namespace popcove {

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
  Hold,  // stays at the start, then jumps to the end
};

// Exactly 0 at 0 and 1 at 1. In between, Back and Elastic overshoot.
float Eased(Ease ease, float fraction);

}  // namespace popcove
