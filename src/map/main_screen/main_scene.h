#pragma once

#include "core/scenes/base_scene.h"

namespace popcove {

// The script of the scene between levels. It opens the map under the two bars.
class MainScene final : public BaseScene {
  void Start() override;
  void RevealRelicFinds();
};

}  // namespace popcove
