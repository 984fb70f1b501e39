#pragma once

#include "engine/ports/reminders.h"

namespace popcove {

// The desktop's own scheduler, which puts reminders before the player once the game has closed. It holds only what the
// game handed over when it quit, and this game's are told apart from anybody else's.
class ReminderScheduler {
 public:
  virtual ~ReminderScheduler() = default;

  // False where the desktop has no scheduler; nothing reaches the player after the game then.
  virtual bool Available() = 0;
  // False when the scheduler refused it.
  virtual bool Schedule(const Reminder& reminder, const ReminderChannel& channel) = 0;
  // Takes back everything that this game handed over.
  virtual void CancelAll() = 0;
};

}  // namespace popcove
