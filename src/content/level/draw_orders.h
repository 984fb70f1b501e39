// What is drawn over what in a level. Bubbles have the orders from 0 up, and the launcher's from 1 to 12.
#pragma once

namespace popcove {

// On the default layer
inline constexpr int kGroundShadowOrder = -50;
inline constexpr int kHeroineOrder = -40;
inline constexpr int kAimDotOrder = -35;
inline constexpr int kMachineOrder = -30;
inline constexpr int kTrailOrder = -25;
inline constexpr int kFrameOrder = -22;
inline constexpr int kCradleOrder = 5;
inline constexpr int kPotOrder = 40;
inline constexpr int kAimMarkOrder = 60;
inline constexpr int kBurstOrder = 120;

// On the interface's layer
inline constexpr int kCheerOrder = 2;
inline constexpr int kFreedPetOrder = 4;

}  // namespace popcove
