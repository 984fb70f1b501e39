/*
 * Sets up a player's run by giving the base its analytics folder and notification display, then
 * plugging in the clock, browser and timers.
 */
#include "platform/services/desktop_services.h"

#include "platform/analytics/analytics_files.h"
#include "platform/device/desktop_device.h"
#include "platform/reminders/desktop_notification.h"

namespace popcove::platform {

DesktopServices::DesktopServices(const std::filesystem::path& dataFolder)
    : LocalServices(AnalyticsFiles{dataFolder / "analytics"}, ShowDesktopNotification), timers_(dataFolder) {
  // Only an opened folder gives a device description here.
  if (const DataFolder* folder = OpenDataFolder(dataFolder, DiskSync::On)) device = DescribeDevice(*folder);
  Plug<Clock>(&clock_.emplace());
  Plug<Browser>(&browser_);
  Plug<ReminderScheduler>(&timers_);
}

}  // namespace popcove::platform
