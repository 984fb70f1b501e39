#pragma once

#include "engine/base/date_time.h"
#include "engine/ports/port.h"

namespace popcove {

// The two clocks that go on while the game does not.
class Clock {
 public:
  virtual ~Clock() = default;

  // Local wall time. The player can set it to anything.
  virtual DateTime Now() const = 0;
  // The device's run time. It ignores changes of the wall clock, counts sleep, carries on across reboots and never
  // goes backwards.
  virtual TimeSpan RunTime() const = 0;
  // How far local wall time is ahead of universal time.
  virtual TimeSpan UtcOffset() const { return {}; }
};

}  // namespace popcove
