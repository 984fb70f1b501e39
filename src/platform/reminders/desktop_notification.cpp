/*
 * Sends a reminder through libnotify, which is initialised on the first call, and answers whether
 * the notification was shown.
 */
#include "platform/reminders/desktop_notification.h"

#include <libnotify/notify.h>

#include <memory>

namespace popcove::platform {

bool ShowDesktopNotification(const Reminder& reminder, const ReminderChannel& channel) {
  if (!notify_is_initted() && !notify_init("Popcove")) return false;

  // The service reads the body as markup.
  std::unique_ptr<char, decltype(&g_free)> body(g_markup_escape_text(reminder.body.c_str(), -1), g_free);
  std::unique_ptr<NotifyNotification, decltype(&g_object_unref)> notification(
      notify_notification_new(reminder.title.c_str(), body.get(), nullptr), g_object_unref);
  // Of the channel only popsUp counts here: set, it gives normal urgency, otherwise low.
  notify_notification_set_urgency(notification.get(), channel.popsUp ? NOTIFY_URGENCY_NORMAL : NOTIFY_URGENCY_LOW);
  return notify_notification_show(notification.get(), nullptr);
}

}  // namespace popcove::platform
