// The collision layers and tags by which things on the board are told apart.
#pragma once

#include "engine/physics/layers.h"

namespace popcove {

inline constexpr int kDestroyedLayer = 0;
inline constexpr int kBallLayer = 9;   // bubbles fixed in the grid
inline constexpr int kMeshLayer = 10;  // cells
inline constexpr int kPotLayer = 11;
inline constexpr int kClimberLayer = 12;  // the climber and the border below which bubbles drop
inline constexpr int kFallingLayer = 13;
inline constexpr int kBorderLayer = 14;
inline constexpr int kNewBallLayer = 17;  // bubbles in the launcher and in flight

inline constexpr LayerMask kFixedBalls = LayerMask::Of(kBallLayer);

inline constexpr const char* kBallTag = "Ball";
inline constexpr const char* kMeshTag = "Mesh";
inline constexpr const char* kLeavingTag = "Destroy";  // falling, or thrown out after a win
inline constexpr const char* kCenterTag = "centerball";
inline constexpr const char* kExtraFeaturesTag = "ExtraFeatures";

// Names the layers and says which of them touch.
void SetUpBoardLayers();

}  // namespace popcove
