// Game time. It advances by the same amount every frame and stands still while the application is paused.
#pragma once

#include <cstdint>

namespace popcove {

class Time {
 public:
  // Some motion is counted per frame, so this holds whatever the display's rate.
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFixedStep = 0.02f;

  static constexpr float Delta() { return 1.0f / kFramesPerSecond; }
  // Seconds since the application started.
  static double Now() { return static_cast<double>(frames_) / kFramesPerSecond; }
  static std::int64_t FrameCount() { return frames_; }
  static std::int64_t StepCount() { return steps_; }
  // How far this frame lies between the last fixed step and the next, from 0 to 1.
  static float StepFraction() {
    return static_cast<float>(frames_ * kStepsPerSecond - steps_ * kFramesPerSecond) / kFramesPerSecond;
  }

 private:
  friend class App;

  static constexpr int kStepsPerSecond = 50;

  static bool IsStepDue() { return (steps_ + 1) * kFramesPerSecond <= frames_ * kStepsPerSecond; }

  static inline std::int64_t frames_ = 0;
  static inline std::int64_t steps_ = 0;
};

}  // namespace popcove
