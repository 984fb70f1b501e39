#pragma once

#include <vector>

#include "engine/ports/reminder_scheduler.h"

namespace popcove::platform {

// Stands in for the desktop's scheduler in tests, and notes what it was handed.
class RecordingScheduler final : public ReminderScheduler {
 public:
  bool Available() override { return available; }
  bool Schedule(const Reminder& reminder, const ReminderChannel&) override {
    handedOver.push_back(reminder);
    return true;
  }
  void CancelAll() override {
    handedOver.clear();
    ++cancels;
  }

  bool available = true;
  std::vector<Reminder> handedOver;
  int cancels = 0;
};

}  // namespace popcove::platform
