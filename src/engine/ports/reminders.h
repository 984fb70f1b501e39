#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/ports/port.h"

namespace popcove {

// How a channel's reminders present themselves. A platform honours what it can.
struct ReminderChannel {
  std::string id;
  std::string name;
  std::string description;
  bool popsUp = true;
  bool showsBadge = true;
  bool showsLights = false;
  bool vibrates = true;
  bool highPriority = false;
  bool publicOnLockScreen = true;
};

struct Reminder {
  int id = 0;
  std::string title;
  std::string body;
  std::string group;
  int badgeNumber = 0;
  bool autoCancel = false;
  std::string largePicture;
  DateTime deliveryTime;
  bool repeatsDaily = false;
  // Keeps it for the next absence when it comes due while the game is in front.
  bool reschedule = false;
};

// Local notifications, shown while the player is away.
class Reminders {
 public:
  virtual ~Reminders() = default;

  virtual void Initialize(ReminderChannel channel) = 0;
  // Replaces a waiting reminder of the same id. False before Initialize.
  virtual bool Schedule(Reminder reminder) = 0;
  virtual void CancelAll() = 0;
  // The reminder through which the player last came back, where the platform can tell.
  virtual std::optional<Reminder> LastOpened() const = 0;

  Event<const Reminder&> onDelivered;
  // It came due while the game was in front, and was dropped.
  Event<const Reminder&> onExpired;
};

}  // namespace popcove
