#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace popcove {

// Drives GTimer, measures pauses for it, and notes when the run ended.
class GTimerMono : public Component {
 public:
  static inline Ref<GTimerMono> instance;

 private:
  void OnCreate() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  std::optional<int> pauseSeconds;  // the device's run time at the last pause
};

}  // namespace popcove
