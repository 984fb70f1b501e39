#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace popcove {

// Shows the level's goal in the image on its object.
class TargetIcon final : public Component {
 public:
  // By the value of a TargetType.
  void SetIcon(int num);

  std::array<std::string, 5> targets;  // a sprite for each TargetType

 private:
  void OnEnable() override { StartRoutine(ShowGoal()); }
  Routine ShowGoal();
};

}  // namespace popcove
