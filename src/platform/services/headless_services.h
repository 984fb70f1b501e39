#pragma once

#include <utility>
#include <vector>

#include "platform/clock/virtual_clock.h"
#include "platform/device/browsers.h"
#include "platform/reminders/recording_scheduler.h"
#include "platform/services/local_services.h"
#include "platform/stand_ins/scripted_views.h"

namespace popcove::platform {

// Every service of a test or a playtest run, plugged in: virtual clocks, recorded events, and stand-ins that answer by
// themselves. HTTP is real.
class HeadlessServices final : public LocalServices {
 public:
  // The preferences live in memory only.
  HeadlessServices();
  // They are saved as in a player's run. Check App::Failure afterwards: another game may hold the folder.
  explicit HeadlessServices(const std::filesystem::path& dataFolder);

  // The analytics events since the last call.
  std::vector<AnalyticsEvent> TakeEvents() { return std::exchange(events_, {}); }
  // Pauses the application, moves both clocks on and resumes it. Answers the reminders that the pause scheduled.
  std::vector<Reminder> StayAway(TimeSpan absence);

  VirtualClock clock;
  ScriptedViews views;
  RecordingBrowser browser;
  RecordingScheduler scheduler;  // what a quit hands over
  std::vector<Reminder> shownReminders;

 private:
  void RecordEvent(AnalyticsEvent event) { events_.push_back(std::move(event)); }
  bool RecordReminder(const Reminder& reminder, const ReminderChannel& channel);

  std::vector<AnalyticsEvent> events_;
};

}  // namespace popcove::platform
