/*
 * Keeps the day, flags and timers in one record that is written to Prefs as JSON whenever a method
 * changes it. Setup loads the record, settles what happened while the game was closed, and then
 * has GTimer call update once a second. Timers are stored as end times on SuperTimer's clock, so
 * the time left is worked out when asked for, while day changes follow DateTime.
 */
#include "core/timing/time_cycle.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/timing/super_timer.h"
#include "core/timing/timer.h"
#include "core/util/saturate.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/save/prefs.h"

namespace popcove {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

// Stored keys carry this prefix, so each access to the maps has to go through here.
std::string formatKey(std::string_view key) { return fmt::format("d{}", key); }

}  // namespace

// Load must come first, because checkNewDay compares today with the stored day and timerRefresh
// prunes the stored timers.
void GTimeCycle::Setup() {
  Load();
  checkNewDay();
  timerRefresh();
  nextDayCountDown();
  GTimer::ins().addTick({this, &GTimeCycle::update}, 1, GTimer::kForever);
}

void GTimeCycle::update() {
  nextDayCountDown();
  // Leaving here also preserves isNewDay: checkNewDay would reset it to false on an unchanged day.
  if (DateTime::Now().DayOfYear() == data.daysNewTime) return;
  checkNewDay();
  onNewDay.Raise();
}

void GTimeCycle::Load() {
  if (std::optional<GTimeCycleData> stored = ParseJson<GTimeCycleData>(Prefs::GetString(KEY))) {
    data = std::move(*stored);
    // Only a damaged save has a timer without a period.
    if (data.timerEnergy.RemoveIf([](const auto& timer) { return timer.second.delta <= 0; }) > 0) Save();
  } else {
    // Today counts as seen, so a start without a readable save is not reported as a new day.
    data.daysNewTime = DateTime::Now().DayOfYear();
    Save();
  }
}

void GTimeCycle::Save() const { Prefs::SetString(KEY, DumpJson(data)); }

void GTimeCycle::checkNewDay() {
  const int today = DateTime::Now().DayOfYear();
  isNewDay = data.daysNewTime != today;
  if (!isNewDay) return;
  data.daysNewTime = today;
  data.stateEveryday.clear();
  Save();
}

void GTimeCycle::timerRefresh() {
  const int now = SuperTimer::GetDeviceRunTime();
  if (data.timerOnce.RemoveIf([now](const auto& timer) { return timer.second <= now; }) > 0) Save();
}

void GTimeCycle::nextDayCountDown() {
  const DateTime now = DateTime::Now();
  secondsToNextDay = static_cast<int>(std::lrint((now.Midnight().AddDays(1) - now).TotalSeconds()));
}

// Asking for an unknown flag also stores it as true. The daily flags are cleared with the day,
// which is what makes them true again.
bool GTimeCycle::GetFlag(OrderedMap<std::string, bool>& flags, std::string_view key) {
  if (const bool* stored = flags.Find(formatKey(key))) return *stored;
  flags[formatKey(key)] = true;
  Save();
  return true;
}

bool GTimeCycle::getEverydayState(std::string_view key) { return GetFlag(data.stateEveryday, key); }

void GTimeCycle::setEverydayState(std::string_view key) {
  data.stateEveryday[formatKey(key)] = false;
  Save();
}

bool GTimeCycle::getOnceState(std::string_view key) { return GetFlag(data.stateOnce, key); }

void GTimeCycle::setOnceState(std::string_view key, bool value) {
  data.stateOnce[formatKey(key)] = value;
  Save();
}

// With a run time of 100 and a stored end of 160, asking for 30 seconds answers 130 but leaves 160
// in place.
int GTimeCycle::setTimer(std::string_view key, int seconds) {
  const int end = SaturatedSum(SuperTimer::GetDeviceRunTime(), seconds);
  const int* running = data.timerOnce.Find(formatKey(key));
  if (!running || *running < end) {
    data.timerOnce[formatKey(key)] = end;
    Save();
  }
  return end;
}

int GTimeCycle::getTimer(std::string_view key, int maxValue) {
  const int now = SuperTimer::GetDeviceRunTime();
  // An end that has passed is lifted to now, so the result is 0 and not negative.
  const int left = std::max(data.timerOnce.Get(formatKey(key)), now) - now;
  if (left == 0) clearTimer(key);
  return std::min(left, maxValue);
}

void GTimeCycle::clearTimer(std::string_view key) {
  if (data.timerOnce.Remove(formatKey(key))) Save();
}

int GTimeCycle::setTimerEnergy(std::string_view key, int seconds) {
  const int end = SaturatedSum(SuperTimer::GetDeviceRunTime(), seconds);
  data.timerEnergy[formatKey(key)] = {.nextTime = end, .delta = seconds};
  Save();
  return end;
}

// Asking moves the timer on and saves it, so the caller must use `round` at once: the next call no
// longer counts those periods.
int GTimeCycle::getTimerEnergy(std::string_view key, int& round) {
  round = 0;
  GTimeCycleData::Energy* timer = data.timerEnergy.Find(formatKey(key));
  // The period is a divisor below, so it must be positive.
  if (!timer || timer->delta <= 0) return 0;

  const std::int64_t now = SuperTimer::GetDeviceRunTime();
  // With a period of 60, an end at 100 and a run time of 250, 150 seconds are overdue. The ends at
  // 100, 160 and 220 make 3 rounds, and the next end is 250 + 60 - 30 = 280, which keeps the
  // original rhythm.
  if (const std::int64_t overdue = now - timer->nextTime; overdue >= 0) {
    round = Saturated(overdue / timer->delta + 1);
    timer->nextTime = Saturated(now + timer->delta - overdue % timer->delta);
    Save();
  }
  const int left = Saturated(timer->nextTime - now);
  Log::Info("d{} secondsTimer: {} round: {}", key, left, round);
  return left;
}

void GTimeCycle::clearTimerEnergy(std::string_view key) {
  if (data.timerEnergy.Remove(formatKey(key))) Save();
}

// A negative time shows as zero. With showHour0, 125 seconds give "00:02:05".
std::string GTimeCycle::GetFormatTime(int second, bool showHour0) {
  second = std::max(second, 0);
  const std::string hours = second >= kHour || showHour0 ? fmt::format("{:02}:", second / kHour) : "";
  return fmt::format("{}{:02}:{:02}", hours, second % kHour / kMinute, second % kMinute);
}

}  // namespace popcove
