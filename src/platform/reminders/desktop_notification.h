#pragma once

#include "engine/ports/reminders.h"

namespace popcove::platform {

// Hands a reminder to the desktop's notification service. False, and nothing more, where there is none.
bool ShowDesktopNotification(const Reminder& reminder, const ReminderChannel& channel);

}  // namespace popcove::platform
