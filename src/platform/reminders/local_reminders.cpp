#include "platform/reminders/local_reminders.h"

#include <algorithm>

#include "engine/ports/reminder_scheduler.h"

namespace popcove::platform {
namespace {

// A sleeping loop notices neither a changed clock nor a suspended machine, so it looks again this often.
constexpr TimeSpan kLongestSleep = TimeSpan::Milliseconds(60'000);

}  // namespace

bool LocalReminders::Schedule(Reminder reminder) {
  if (!channel_) return false;
  std::erase_if(scheduled_, [&](const Reminder& known) { return known.id == reminder.id; });
  scheduled_.push_back(std::move(reminder));
  return true;
}

void LocalReminders::CancelAll() {
  scheduled_.clear();
  TakeBackHandedOver();
}

// Nothing is handed over while the game runs, so the first cancel of a run takes back all there is.
void LocalReminders::TakeBackHandedOver() {
  if (!std::exchange(mayHaveHandedOver_, false) || !IsPlugged<ReminderScheduler>()) return;
  if (Port<ReminderScheduler>().Available()) Port<ReminderScheduler>().CancelAll();
}

void LocalReminders::OnQuit() {
  // A run that ends before its first cancel has yet to take back the last run's, which have the same names.
  TakeBackHandedOver();
  if (!channel_ || scheduled_.empty() || !IsPlugged<ReminderScheduler>()) return;
  ReminderScheduler& scheduler = Port<ReminderScheduler>();
  if (!scheduler.Available()) return;
  DateTime now = DateTime::Now();
  for (const Reminder& reminder : scheduled_) {
    // One that is due already would never go off.
    if (!reminder.repeatsDaily && reminder.deliveryTime <= now) continue;
    if (!scheduler.Schedule(reminder, *channel_))
      Log::Warning("Reminder {} could not be handed to the desktop", reminder.id);
  }
}

std::optional<TimeSpan> LocalReminders::ShowDue() {
  for (const Reminder& reminder : TakeDue(true)) {
    if (display_(reminder, *channel_)) onDelivered.Raise(reminder);
  }
  if (scheduled_.empty()) return std::nullopt;
  DateTime next = std::ranges::min_element(scheduled_, {}, &Reminder::deliveryTime)->deliveryTime;
  return std::clamp(next - DateTime::Now(), TimeSpan(), kLongestSleep);
}

void LocalReminders::Poll() {
  for (const Reminder& reminder : TakeDue(false)) onExpired.Raise(reminder);
}

std::vector<Reminder> LocalReminders::TakeDue(bool evenReschedulable) {
  if (scheduled_.empty()) return {};
  DateTime now = DateTime::Now();
  auto isDue = [&](const Reminder& reminder) {
    return reminder.deliveryTime <= now && (evenReschedulable || !reminder.reschedule);
  };

  std::vector<Reminder> due;
  for (Reminder& reminder : scheduled_) {
    if (!isDue(reminder)) continue;
    due.push_back(reminder);
    if (reminder.repeatsDaily) {
      int daysMissed = (now - reminder.deliveryTime).WholeDays();
      reminder.deliveryTime = reminder.deliveryTime.AddDays(daysMissed + 1);
    }
  }
  std::erase_if(scheduled_, isDue);
  return due;
}

}  // namespace popcove::platform
