#pragma once

#include <functional>
#include <optional>

#include "engine/ports/clock.h"

namespace popcove::platform {

struct MachineTime {
  // Changes at every boot.
  std::string bootId;
  // Sleep included.
  TimeSpan sinceBoot;
  // Universal time, so that neither summer time nor travel counts as time gone by.
  TimeSpan sinceEpoch;
};

MachineTime ReadMachineTime();

// The machine's clocks. Run time is the time since boot plus what earlier boots and the gaps between them add. Its last
// reading is kept among the preferences, so it is saved in the same frame as any deadline worked out from it.
class SystemClock final : public Clock {
 public:
  // The preferences must have been loaded.
  explicit SystemClock(std::function<MachineTime()> machine = ReadMachineTime);

  DateTime Now() const override;
  TimeSpan RunTime() const override;
  TimeSpan UtcOffset() const override;

 private:
  std::function<MachineTime()> machine_;
  TimeSpan carriedOver_;
  mutable std::optional<int> rememberedSecond_;
};

}  // namespace popcove::platform
