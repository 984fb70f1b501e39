/*
 * Records events and shown reminders in lists, and lets a test pass time by moving its clock.
 */
#include "platform/services/headless_services.h"

#include <functional>

#include "engine/app/app.h"
#include "platform/device/desktop_device.h"

namespace popcove::platform {

// Both callbacks hold this, but the lists they fill are built after the base, so neither may be
// called during its construction.
HeadlessServices::HeadlessServices()
    : LocalServices(std::bind_front(&HeadlessServices::RecordEvent, this),
                    std::bind_front(&HeadlessServices::RecordReminder, this)) {
  device = {"headless-device", "Headless", "Linux", AppVersion()};
  Plug<Clock>(&clock);
  Plug<AdViews>(&views);
  Plug<StoreViews>(&views);
  Plug<Browser>(&browser);
  Plug<ReminderScheduler>(&scheduler);
}

HeadlessServices::HeadlessServices(const std::filesystem::path& dataFolder) : HeadlessServices() {
  OpenDataFolder(dataFolder, DiskSync::Off);
}

std::vector<Reminder> HeadlessServices::StayAway(TimeSpan absence) {
  App::Focused(false);
  App::Paused(true);
  // Copied before the jump, as ShowDue removes what it shows: a single reminder due in two hours,
  // after three away, is in this copy but no longer in reminders.
  std::vector<Reminder> scheduled = reminders.Scheduled();
  clock.Jump(absence);
  reminders.ShowDue();
  App::Paused(false);
  App::Focused(true);
  return scheduled;
}

bool HeadlessServices::RecordReminder(const Reminder& reminder, const ReminderChannel&) {
  shownReminders.push_back(reminder);
  return true;
}

}  // namespace popcove::platform
