/*
 * Turns the rows of Global::lsNotifications into scheduled reminders when the game pauses or
 * quits, and cancels them on creation and on return. DeliveryTime works out when a row is due, or
 * drops it, and MakeReminder builds what goes to the Reminders service. The flag isSetNotificaiton
 * ties the two halves together: scheduling sets it and the clean on the next frame resets it, so a
 * pause followed by a quit schedules just once.
 */
#include "core/notifications/notification_manager.h"

#include "core/notifications/notification_cfg.h"
#include "core/scenes/global.h"
#include "engine/ports/reminders.h"
#include "engine/scene/object.h"
#include "meta/lives/physical_mgr.h"

namespace popcove {
namespace {

constexpr int kLivesFullId = 1;
// Marked as daily in the table, but sent once, shortly after the player has left.
constexpr int kComeBackId = 3;
constexpr int kComeBackSeconds = 1000;

bool RepeatsDaily(const NotificationCfg& row) { return row.isRepeat && row.id != kComeBackId; }

// None for a fixed date that has passed.
std::optional<DateTime> DeliveryTime(const NotificationCfg& row, DateTime now) {
  // The cases go from special to general: daily rows, the one-off row marked as daily, a fixed
  // date, the lives row, then a plain delay.
  if (RepeatsDaily(row)) {
    DateTime today = now.Midnight().AddMinutes(row.startTime);
    // With startTime 600, leaving at 09:00 gives 10:00 today; leaving at 10:00 or later gives
    // 10:00 tomorrow.
    return today > now ? today : today.AddDays(1);
  }
  // Only the kComeBackId row gets here, and its startTime is ignored: it is due 16 minutes 40
  // seconds after now.
  if (row.isRepeat) return now.AddSeconds(kComeBackSeconds);
  if (row.date) return *row.date > now ? row.date : std::nullopt;
  if (row.id == kLivesFullId) return now + PhysicalMgr::GetNotifyDeltaTime();
  return now.AddMinutes(row.startTime);
}

Reminder MakeReminder(const NotificationCfg& row, DateTime delivery, DateTime now) {
  return {.id = row.id,
          .title = row.title(),
          .body = row.message(),
          .group = NotificationMessageManager::ChannelId,
          .badgeNumber = 1,
          .autoCancel = true,
          .largePicture = row.bg.empty() ? "_no" : row.bg + "?version=" + now.Format("yyMMddHHmm"),
          .deliveryTime = delivery,
          .repeatsDaily = RepeatsDaily(row),
          .reschedule = true};
}

void LogReport(std::string_view what, const Reminder& reminder) {
  Log::Info("Reminder {} {}, due {}: {}", reminder.id, what, reminder.deliveryTime.ToString(), reminder.body);
}

void LogLastOpened() {
  if (auto opened = Port<Reminders>().LastOpened()) {
    Log::Info("Opened through reminder {}: {}, {}", opened->id, opened->title, opened->body);
  }
}

}  // namespace

void NotificationMessageManager::OnCreate() {
  if (nmm) return Self().Destroy();
  nmm = this;
  Reminders& service = Port<Reminders>();
  service.Initialize({.id = ChannelId, .name = "Notifications", .description = "Generic notifications"});
  service.onDelivered.Add({this, [](const Reminder& reminder) { LogReport("delivered", reminder); }});
  service.onExpired.Add({this, [](const Reminder& reminder) { LogReport("expired", reminder); }});
  CleanNotification();
  Self().KeepAcrossScenes();
}

void NotificationMessageManager::Start() { LogLastOpened(); }

void NotificationMessageManager::OnApplicationPause(bool paused) {
  if (paused) return SetAllNotificationMessage();
  // Must come before the clean: the flag still tells that reminders were scheduled during this
  // absence.
  if (isSetNotificaiton) LogLastOpened();
  CleanNotification();
}

// A phone's game goes to the background before it is closed; a desktop's is closed from the front.
void NotificationMessageManager::OnApplicationQuit() { SetAllNotificationMessage(); }

void NotificationMessageManager::SetAllNotificationMessage() {
  // The flag is set before the loop, so it stays set even if no row yields a reminder.
  if (std::exchange(isSetNotificaiton, true)) return;
  DateTime now = DateTime::Now();
  for (NotificationCfg& row : Global::lsNotifications) {
    if (!row.GetMessageLang()) continue;
    std::optional<DateTime> delivery = DeliveryTime(row, now);
    if (!delivery) continue;
    // A refusal ends the whole loop, not just this row; reminders already scheduled stay.
    if (!Port<Reminders>().Schedule(MakeReminder(row, *delivery, now))) return;
    Log::Info("Reminder {} scheduled", row.id);
  }
}

void NotificationMessageManager::CleanNotification() { StartRoutine(CleanOnNextFrame()); }

Routine NotificationMessageManager::CleanOnNextFrame() {
  co_await NextFrame();
  // Only from here on can the next pause schedule again.
  isSetNotificaiton = false;
  Port<Reminders>().CancelAll();
}

}  // namespace popcove
