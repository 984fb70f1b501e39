#pragma once

#include <string>
#include <string_view>

#include "core/timing/singleton.h"
#include "engine/base/event.h"
#include "engine/base/record.h"

namespace popcove {

// What GTimeCycle keeps between runs. Times are seconds of the device's run time.
struct GTimeCycleData {
  struct Energy {
    int nextTime = 0;  // the end of the current period
    int delta = 0;     // the length of a period
    JSON_FIELDS(nextTime, delta)
  };

  int daysNewTime = 0;  // the day of the year last seen
  OrderedMap<std::string, bool> stateOnce;
  OrderedMap<std::string, bool> stateEveryday;
  OrderedMap<std::string, int> timerOnce;
  OrderedMap<std::string, Energy> timerEnergy;
  JSON_FIELDS(daysNewTime, stateOnce, stateEveryday, timerOnce, timerEnergy)
};

// Days and long countdowns: notices midnight, and keeps flags and timers that survive a restart.
class GTimeCycle : public GSingleton<GTimeCycle> {
 public:
  static constexpr const char* KEY = "KEY_GTimeCycle";

  // A daily flag is true until it is used, and again on the next day.
  bool getEverydayState(std::string_view key);
  void setEverydayState(std::string_view key);

  // A one-time flag is true until it is set otherwise.
  bool getOnceState(std::string_view key);
  void setOnceState(std::string_view key, bool value);

  // A one-shot timer can be pushed later, never earlier. Answers the end that was asked for.
  int setTimer(std::string_view key, int seconds);
  // The seconds left, at most `maxValue`.
  int getTimer(std::string_view key, int maxValue);
  void clearTimer(std::string_view key);

  // Starts or restarts a recurring timer. Answers the end of its first period.
  int setTimerEnergy(std::string_view key, int seconds);
  // The seconds left in the current period; `round` is how many periods have ended since the last time of asking.
  int getTimerEnergy(std::string_view key, int& round);
  void clearTimerEnergy(std::string_view key);

  // "02:05", or "01:02:05" from one hour on.
  static std::string GetFormatTime(int second, bool showHour0 = false);

  // Raised when the day changes while the game runs, but not when it starts on a new day.
  Event<> onNewDay;
  int secondsToNextDay = 0;
  bool isNewDay = false;

 private:
  void Setup() override;
  void update();

  void Load();
  void Save() const;
  void checkNewDay();
  void timerRefresh();
  void nextDayCountDown();
  bool GetFlag(OrderedMap<std::string, bool>& flags, std::string_view key);

  GTimeCycleData data;
};

}  // namespace popcove
