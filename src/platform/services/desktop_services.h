#pragma once

#include "platform/clock/system_clock.h"
#include "platform/device/browsers.h"
#include "platform/reminders/systemd_timers.h"
#include "platform/services/local_services.h"

namespace popcove::platform {

// Every service of a player's run, plugged in. Check App::Failure after making it: another game may hold the folder.
// The game's content plugs AdViews and StoreViews, and a paused run loop calls reminders.ShowDue().
class DesktopServices final : public LocalServices {
 public:
  explicit DesktopServices(const std::filesystem::path& dataFolder = DataFolder::DefaultPath());

 private:
  std::optional<SystemClock> clock_;
  DesktopBrowser browser_;
  SystemdTimers timers_;
};

}  // namespace popcove::platform
