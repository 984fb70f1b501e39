// The commands that start and end a run and let time pass.
#include "playtest/driver.h"

namespace popcove::playtest {
namespace {

using enum CommandEntry::Needs;

// About thirty years: more would be a slip of the finger.
constexpr double kLongestSpan = 1e9;

std::optional<double> ReadSeconds(Arguments& arguments) {
  std::optional<double> seconds = arguments.Number();
  // An empty optional compares as less than any number, so a missing number fails the first test
  // and is never dereferenced. AtEnd comes after Number has taken its word, so "5 x" is refused
  // too.
  return seconds >= 0 && seconds <= kLongestSpan && arguments.AtEnd() ? seconds : std::nullopt;
}

Answer Launch(Driver& driver, Arguments arguments) {
  // Without a word the scene is "start". Anything after the first word is bad arguments, and then
  // the driver is not asked to launch at all.
  std::string scene = arguments.Word().value_or("start");
  return arguments.AtEnd() ? driver.Launch(scene) : Answer::BadArguments();
}

Answer Wait(Driver& driver, Arguments arguments) {
  std::optional<double> seconds = ReadSeconds(arguments);
  if (!seconds) return Answer::BadArguments();
  driver.RunSeconds(*seconds);
  return {};
}

Json::List Notifications(const std::vector<Reminder>& reminders) {
  Json::List notifications;
  for (const Reminder& reminder : reminders) {
    notifications.push_back(Json::Map{{"id", reminder.id},
                                      {"title", reminder.title},
                                      {"body", reminder.body},
                                      {"time", reminder.deliveryTime.Format("yyyy-MM-dd HH:mm:ss")},
                                      {"repeatsDaily", reminder.repeatsDaily}});
  }
  return notifications;
}

Answer Pause(Driver& driver, Arguments arguments) {
  std::optional<double> seconds = ReadSeconds(arguments);
  if (!seconds) return Answer::BadArguments();
  // The answer is built before the next frame runs, so it holds what StayAway returned, whatever
  // the game does on its return.
  Json::List notifications = Notifications(driver.Services().StayAway(TimeSpan::Seconds(*seconds)));
  driver.RunFrames();
  return Answer::With("notifications", notifications);
}

// What the desktop's scheduler would show once the game has closed.
Answer Quit(Driver& driver, Arguments) {
  // Read before Quit, which changes the stage. A second quit, or one after a kill, is a plain
  // success without notifications.
  bool wasRunning = driver.CurrentStage() == Driver::Stage::Running;
  driver.Quit();
  if (!wasRunning) return {};
  return Answer::With("notifications", Notifications(driver.Services().scheduler.handedOver));
}

Answer Kill(Driver& driver, Arguments) {
  driver.Kill();
  return {};
}

// Nothing lets a command run at any stage. Wait and pause keep the default and are refused by the
// driver unless the game is running.
const CommandEntry kLaunch("launch [SCENE]", Launch, Nothing);
const CommandEntry kWait("wait SECONDS", Wait);
const CommandEntry kPause("pause SECONDS", Pause);
const CommandEntry kQuit("quit", Quit, Nothing);
const CommandEntry kKill("kill", Kill, Nothing);

}  // namespace
}  // namespace popcove::playtest
