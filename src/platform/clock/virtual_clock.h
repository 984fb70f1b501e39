#pragma once

#include "engine/app/time.h"
#include "engine/ports/clock.h"

namespace popcove::platform {

// Both clocks advance with the frames, and otherwise only when told. They start at noon on Monday 10 March 2025, an
// hour after the device was switched on.
class VirtualClock final : public Clock {
 public:
  DateTime Now() const override { return wallAtStart_ + Played(); }
  void Now(DateTime time) { wallAtStart_ = time - Played(); }

  TimeSpan RunTime() const override { return runTimeAtStart_ + Played(); }
  void RunTime(TimeSpan time) { runTimeAtStart_ = time - Played(); }

  // Moves both on, as an absence does.
  void Jump(TimeSpan span) {
    Now(Now() + span);
    RunTime(RunTime() + span);
  }

 private:
  static TimeSpan Played() { return TimeSpan::Seconds(Time::Now()); }

  DateTime wallAtStart_{2025, 3, 10, 12};
  TimeSpan runTimeAtStart_ = TimeSpan::Hours(1);
};

}  // namespace popcove::platform
