#pragma once

namespace popcove {

// The clock for countdowns that must not follow the wall clock when the player changes it.
class SuperTimer {
 public:
  // Whole seconds.
  static int GetDeviceRunTime();
};

}  // namespace popcove
