#include "platform/reminders/systemd_timers.h"

#include <fmt/core.h>
#include <glib.h>

#include <cstdlib>
#include <memory>

#include "engine/base/log.h"

namespace popcove::platform {
namespace {

// Neither tool takes long; one that hangs must not hold up the game's end.
constexpr TimeSpan kToolTimeout = TimeSpan::Milliseconds(5000);

std::string UnitPrefix(const std::filesystem::path& dataFolder) {
  // The same folder by another road, as through a link, is the same game.
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(dataFolder, error);
  if (error) resolved = std::filesystem::absolute(dataFolder, error);
  std::uint32_t hash = 2166136261u;  // FNV-1a: stable from one build to the next, unlike std::hash
  for (unsigned char byte : (error ? dataFolder : resolved).lexically_normal().string()) {
    hash = (hash ^ byte) * 16777619u;
  }
  return fmt::format("popcove-reminder-{:08x}-", hash);
}

std::string CalendarTime(const Reminder& reminder) {
  return reminder.repeatsDaily ? reminder.deliveryTime.Format("*-*-* HH:mm:ss")
                               : reminder.deliveryTime.Format("yyyy-MM-dd HH:mm:ss");
}

// A string in the text form that gdbus reads its arguments in. Every ASCII sign is written as its code, so that
// neither gdbus nor systemd, which expands "$" and "%" in a command, reads anything of a title or a player's name.
std::string VariantText(std::string_view text) {
  std::string literal = "\"";
  for (unsigned char byte : text) {
    bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                 byte == ' ' || byte >= 0x80;
    if (plain) {
      literal += static_cast<char>(byte);
    } else if (byte != 0) {
      literal += fmt::format("\\u{:04x}", byte);
    }
  }
  return literal + "\"";
}

// Neither gdbus nor the markup takes a text that is not UTF-8, as a name cut short inside a letter would be.
std::string ValidText(const std::string& text) {
  std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size())),
                                                 g_free);
  return valid.get();
}

// The service reads the body as markup.
std::string MarkupEscaped(const std::string& text) {
  std::unique_ptr<char, decltype(&g_free)> escaped(g_markup_escape_text(text.c_str(), -1), g_free);
  return escaped.get();
}

std::vector<std::string> NotifyCommand(const SystemdTimers::Tools& tools, const Reminder& reminder,
                                       const ReminderChannel& channel) {
  return {tools.gdbus.string(),
          "call",
          "--session",
          "--dest=org.freedesktop.Notifications",
          "--object-path=/org/freedesktop/Notifications",
          "--method=org.freedesktop.Notifications.Notify",
          VariantText("Popcove"),
          "uint32 0",
          VariantText(""),
          VariantText(ValidText(reminder.title)),
          VariantText(MarkupEscaped(ValidText(reminder.body))),
          "@as []",
          fmt::format("@a{{sv}} {{\"urgency\": <byte {}>}}", channel.popsUp ? 1 : 0),
          "int32 -1"};
}

std::vector<std::string> TimerCommand(const SystemdTimers::Tools& tools, const std::string& unit,
                                      const Reminder& reminder, const ReminderChannel& channel) {
  std::vector<std::string> command = {tools.systemdRun.string(),
                                      "--user",
                                      "--quiet",
                                      "--collect",
                                      "--unit=" + unit,
                                      "--description=Popcove reminder",
                                      "--on-calendar=" + CalendarTime(reminder),
                                      "--timer-property=AccuracySec=1s"};
  if (!tools.sessionBus.empty()) command.push_back("--setenv=DBUS_SESSION_BUS_ADDRESS=" + tools.sessionBus);
  command.push_back("--");
  for (std::string& word : NotifyCommand(tools, reminder, channel)) command.push_back(std::move(word));
  return command;
}

}  // namespace

std::optional<SystemdTimers::Tools> SystemdTimers::FindTools() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  // The user's own systemd listens here.
  if (!runtime || !std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", error)) {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> systemdRun = FindProgram("systemd-run");
  std::optional<std::filesystem::path> systemctl = FindProgram("systemctl");
  std::optional<std::filesystem::path> gdbus = FindProgram("gdbus");
  if (!systemdRun || !systemctl || !gdbus) return std::nullopt;
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return Tools{*systemdRun, *systemctl, *gdbus, bus ? bus : ""};
}

SystemdTimers::SystemdTimers(const std::filesystem::path& dataFolder, std::optional<Tools> tools, Runner runner)
    : unitPrefix_(UnitPrefix(dataFolder)), tools_(std::move(tools)), runner_(std::move(runner)) {}

SystemdTimers::SystemdTimers(const std::filesystem::path& dataFolder)
    : SystemdTimers(dataFolder, FindTools(),
                    [](const std::vector<std::string>& argv) { return RunProgram(argv, kToolTimeout); }) {}

bool SystemdTimers::Available() {
  if (!tools_ && !std::exchange(toldUnavailable_, true)) {
    Log::Info("The desktop has no scheduler of the user's own: no reminder reaches the player once the game is closed");
  }
  return tools_.has_value();
}

// Each reminder is handed over by a tool of its own, as the game closes; one that hangs would hold the game up once for
// every reminder.
bool SystemdTimers::Run(const std::vector<std::string>& command) {
  if (stuck_) return false;
  ProgramEnd end = runner_(command);
  if (end == ProgramEnd::TimedOut) {
    stuck_ = true;
    Log::Warning("The desktop's scheduler did not answer in time, and is not asked again until the next start");
  }
  return end == ProgramEnd::Succeeded;
}

bool SystemdTimers::Schedule(const Reminder& reminder, const ReminderChannel& channel) {
  return Available() && Run(TimerCommand(*tools_, unitPrefix_ + std::to_string(reminder.id), reminder, channel));
}

void SystemdTimers::CancelAll() {
  if (!Available()) return;
  // Only loaded units match, and a transient timer is loaded for as long as it waits.
  if (!Run({tools_->systemctl.string(), "--user", "stop", "--", unitPrefix_ + "*.timer", unitPrefix_ + "*.service"})) {
    Log::Info("The desktop's scheduler could not take back the reminders of the last game");
  }
}

}  // namespace popcove::platform
