#pragma once

#include <functional>
#include <vector>

#include "engine/app/service.h"
#include "engine/ports/reminders.h"

namespace popcove::platform {

// Reminders kept by the running game itself, and shown when they come due while it is paused. When the game quits they
// go to the desktop's own scheduler, where there is one, which the first cancel of the next run takes them back from.
class LocalReminders final : public Reminders, private Service {
 public:
  // Answers whether the reminder could be put before the player.
  using Display = std::function<bool(const Reminder&, const ReminderChannel&)>;

  explicit LocalReminders(Display display) : display_(std::move(display)) {}

  void Initialize(ReminderChannel channel) override { channel_ = std::move(channel); }
  bool Schedule(Reminder reminder) override;
  void CancelAll() override;
  std::optional<Reminder> LastOpened() const override { return std::nullopt; }

  // In the order they were scheduled.
  const std::vector<Reminder>& Scheduled() const { return scheduled_; }

  // A paused game runs no frames, so its run loop calls this whenever it wakes. Answers how long the loop may sleep;
  // none means until the player is back.
  std::optional<TimeSpan> ShowDue();

 private:
  void Poll() override;
  void OnQuit() override;
  void TakeBackHandedOver();
  std::vector<Reminder> TakeDue(bool evenReschedulable);

  Display display_;
  std::optional<ReminderChannel> channel_;
  std::vector<Reminder> scheduled_;
  bool mayHaveHandedOver_ = true;  // by an earlier run
};

}  // namespace popcove::platform
