/*
 * Turns the machine's readings into local time and into a run time that carries on across launches
 * and boots. The constructor compares the last saved reading with the present one to find a fixed
 * offset; RunTime adds the time since boot to it and saves new readings as it goes.
 */
#include "platform/clock/system_clock.h"

#include <algorithm>
#include <ctime>

#include "engine/base/record.h"
#include "engine/save/prefs.h"
#include "platform/files/data_folder.h"

namespace popcove::platform {
namespace {

constexpr std::string_view kReadingKey = "Clock.lastReading";

// A reading is remembered once a second, so the game may have seen up to that much more.
constexpr TimeSpan kShortestGap = TimeSpan::Milliseconds(1000);

// In seconds.
struct Reading {
  std::string bootId;
  double runTime = 0;
  double sinceBoot = 0;
  double sinceEpoch = 0;
  JSON_FIELDS(bootId, runTime, sinceBoot, sinceEpoch)
};

TimeSpan ReadClock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return TimeSpan::Milliseconds(time.tv_sec * std::int64_t{1000} + time.tv_nsec / 1'000'000);
}

// Within one boot the wall clock is left out, so setting it changes nothing. After a reboot the
// gap comes from the wall clock, and one that was set back still yields the shortest gap.
TimeSpan TimeSince(const Reading& last, const MachineTime& now) {
  TimeSpan onThisBoot = now.sinceBoot - TimeSpan::Seconds(last.sinceBoot);
  if (now.bootId == last.bootId && onThisBoot >= TimeSpan()) return onThisBoot;
  return std::max(now.sinceEpoch - TimeSpan::Seconds(last.sinceEpoch), kShortestGap);
}

TimeSpan OffsetAt(TimeSpan sinceEpoch) {
  std::time_t seconds = sinceEpoch.TotalMilliseconds() / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::Seconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

MachineTime ReadMachineTime() {
  static const std::string bootId(Trim(ReadFile("/proc/sys/kernel/random/boot_id").value_or("")));
  return {bootId, ReadClock(CLOCK_BOOTTIME), ReadClock(CLOCK_REALTIME)};
}

SystemClock::SystemClock(std::function<MachineTime()> machine) : machine_(std::move(machine)) {
  if (std::optional<Reading> last = ParseJson<Reading>(Prefs::GetString(kReadingKey))) {
    MachineTime now = machine_();
    // The time since boot is taken away here because RunTime adds it back. With a saved run time
    // of 500 s, a gap of 60 s and 40 s since boot, this is 520 s, and RunTime starts at 560 s.
    carriedOver_ = TimeSpan::Seconds(last->runTime) + TimeSince(*last, now) - now.sinceBoot;
  }
}

DateTime SystemClock::Now() const {
  TimeSpan sinceEpoch = machine_().sinceEpoch;
  return DateTime(1970, 1, 1) + sinceEpoch + OffsetAt(sinceEpoch);
}

TimeSpan SystemClock::UtcOffset() const { return OffsetAt(machine_().sinceEpoch); }

TimeSpan SystemClock::RunTime() const {
  MachineTime now = machine_();
  TimeSpan runTime = carriedOver_ + now.sinceBoot;
  // Empty before the first call, which therefore saves at once; later calls save when the whole
  // second changes.
  if (rememberedSecond_ != runTime.WholeSeconds()) {
    rememberedSecond_ = runTime.WholeSeconds();
    Reading reading{now.bootId, runTime.TotalSeconds(), now.sinceBoot.TotalSeconds(), now.sinceEpoch.TotalSeconds()};
    Prefs::SetString(kReadingKey, DumpJson(reading));
  }
  return runTime;
}

}  // namespace popcove::platform
