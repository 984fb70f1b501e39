// Small behaviours for effects.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace popcove {

// Spins its object counter-clockwise.
class RotMy final : public Component {
 public:
  float speed = 500;  // degrees a second

 private:
  void Update() override;
};

// Leaves effects behind when its object goes during play. The board waits for them, so each must destroy itself.
class DisableEffectSpawner final : public Component {
 public:
  std::vector<Template> instantiatePrefabs;

 private:
  void OnDisable() override;
};

}  // namespace popcove
