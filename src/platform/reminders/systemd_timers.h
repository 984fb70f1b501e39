#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/reminder_scheduler.h"
#include "platform/device/programs.h"

namespace popcove::platform {

// The user's own systemd keeps a transient timer for each reminder that the game handed over as it quit, and at its
// time asks the desktop's notification service to show it. The timers are named after the data folder, so a game
// takes back its own and never anybody else's, not even those of a game on another folder.
class SystemdTimers final : public ReminderScheduler {
 public:
  struct Tools {
    std::filesystem::path systemdRun;
    std::filesystem::path systemctl;
    std::filesystem::path gdbus;
    std::string sessionBus;  // the address that the timer's call reaches the notification service at; may be empty
  };
  // Runs a program with its arguments, and answers how it ended.
  using Runner = std::function<ProgramEnd(const std::vector<std::string>&)>;

  // None where the user has no systemd of their own, or a tool is missing.
  static std::optional<Tools> FindTools();

  SystemdTimers(const std::filesystem::path& dataFolder, std::optional<Tools> tools, Runner runner);
  explicit SystemdTimers(const std::filesystem::path& dataFolder);

  bool Available() override;
  bool Schedule(const Reminder& reminder, const ReminderChannel& channel) override;
  void CancelAll() override;

 private:
  bool Run(const std::vector<std::string>& command);

  std::string unitPrefix_;
  std::optional<Tools> tools_;
  Runner runner_;
  bool toldUnavailable_ = false;
  bool stuck_ = false;  // a tool ran out of time, and the next would too
};

}  // namespace popcove::platform
