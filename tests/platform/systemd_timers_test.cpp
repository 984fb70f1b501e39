/*
 * Schedules reminders through SystemdTimers and checks the systemd-run and systemctl commands it
 * builds, without running them: the fixture's runner stores each command and answers that it
 * succeeded, and TimedCommand and ReadAsGdbus take the stored words apart again. Another test
 * swaps in a runner that times out. The last test starts real programs through RunProgram, to
 * check arguments, time limits and outcomes.
 */
#include "platform/reminders/systemd_timers.h"

#include <glib.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>

#include "platform/device/programs.h"
#include "support/temporary_folder.h"

namespace popcove::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using Command = std::vector<std::string>;

const SystemdTimers::Tools kTools{"/usr/bin/systemd-run", "/usr/bin/systemctl", "/usr/bin/gdbus", "unix:path=/bus"};

// What gdbus makes of an argument, in the form it reads it.
std::string ReadAsGdbus(const std::string& word) {
  GError* error = nullptr;
  GVariant* value = g_variant_parse(G_VARIANT_TYPE_STRING, word.c_str(), nullptr, nullptr, &error);
  if (!value) {
    // A failed parse is returned as text, so the comparison in the test fails and prints the
    // reason.
    std::string message = error ? error->message : "not a string";
    if (error) g_error_free(error);
    return "unreadable: " + message;
  }
  std::string text = g_variant_get_string(value, nullptr);
  g_variant_unref(value);
  return text;
}

class SystemdTimersTest : public testing::Test {
 protected:
  SystemdTimers Timers(const std::filesystem::path& folder, std::optional<SystemdTimers::Tools> tools = kTools) {
    // The runner holds this fixture, so the timers must not outlive it. Each call makes new
    // timers, but commands gathers what all of them run.
    return SystemdTimers(folder, std::move(tools), [this](const Command& command) {
      commands.push_back(command);
      return ProgramEnd::Succeeded;
    });
  }

  // The words after "--": the command that the timer runs.
  static Command TimedCommand(const Command& command) {
    auto separator = std::ranges::find(command, "--");
    return separator == command.end() ? Command{} : Command(separator + 1, command.end());
  }

  TemporaryFolder folder;
  std::vector<Command> commands;
};

TEST_F(SystemdTimersTest, TheTimerShowsTheTextsAsTheyStandWhateverTheyHold) {
  struct Case {
    std::string title, body, bodyShown;
  };
  // The title is expected unchanged, the body with its markup characters escaped. In the last case
  // two bytes of an unfinished UTF-8 character each become U+FFFD.
  for (const Case& c : std::vector<Case>{
           {"Pip misses you", "Lives are full!", "Lives are full!"},
           {"$HOME ${USER} %n %%", "'; rm -rf ~ #", "&apos;; rm -rf ~ #"},
           {"Bob \"the\" \\boss\\", "<b>Gold</b> & \"gems\"", "&lt;b&gt;Gold&lt;/b&gt; &amp; &quot;gems&quot;"},
           {"-v --help", "line one\nline two\t", "line one\nline two\t"},
           {"小明 回来吧", "Ünïcödé 🎈", "Ünïcödé 🎈"},
           {"Cut short", "Bob \xe5\xb0", "Bob \xef\xbf\xbd\xef\xbf\xbd"},
       }) {
    commands.clear();
    Timers(folder.Path()).Schedule({.id = 2, .title = c.title, .body = c.body}, {});
    ASSERT_EQ(commands.size(), 1u);
    Command timed = TimedCommand(commands[0]);
    // The count stays at 14 whatever the texts hold, so spaces, quotes or a leading dash make no
    // extra words.
    ASSERT_EQ(timed.size(), 14u) << c.title;
    EXPECT_EQ(timed[0], "/usr/bin/gdbus");
    // Dollar and percent signs come back here though the loop below allows none in the words, so
    // they must travel as escapes that gdbus undoes.
    EXPECT_EQ(ReadAsGdbus(timed[9]), c.title);
    EXPECT_EQ(ReadAsGdbus(timed[10]), c.bodyShown);
    for (const std::string& word : commands[0]) {
      // systemd expands both in a command's words.
      EXPECT_EQ(word.find_first_of("$%"), std::string::npos) << word;
    }
  }
}

TEST_F(SystemdTimersTest, EachReminderHasATimerNamedForItsFolderAtItsLocalTime) {
  TemporaryFolder other;
  Timers(folder.Path()).Schedule({.id = 3, .deliveryTime = {2025, 3, 10, 19, 16, 40}}, {});
  // A daily reminder keeps just its time: the date turns into wildcards and the hour 20 into
  // 20:00:00.
  Timers(folder.Path()).Schedule({.id = 4, .deliveryTime = {2025, 3, 11, 20}, .repeatsDaily = true}, {});
  Timers(other.Path()).Schedule({.id = 3, .deliveryTime = {2025, 3, 10, 19, 16, 40}}, {});
  ASSERT_EQ(commands.size(), 3u);
  Command first(commands[0].begin(), std::ranges::find(commands[0], "--"));
  // The eight hex digits tell folders apart and the last number is the id. By default systemd may
  // fire a timer up to a minute late, hence AccuracySec.
  EXPECT_THAT(first,
              ElementsAre("/usr/bin/systemd-run", "--user", "--quiet", "--collect",
                          MatchesRegex("--unit=popcove-reminder-[0-9a-f]{8}-3"), "--description=Popcove reminder",
                          "--on-calendar=2025-03-10 19:16:40", "--timer-property=AccuracySec=1s",
                          "--setenv=DBUS_SESSION_BUS_ADDRESS=unix:path=/bus"));
  EXPECT_THAT(commands[1], testing::Contains("--on-calendar=*-*-* 20:00:00"));

  std::string unit = first[4].substr(first[4].find('=') + 1);
  // Cutting the last character, the id 3, leaves the folder's part; the id 4 behind it names the
  // second timer.
  EXPECT_THAT(commands[1], testing::Contains("--unit=" + unit.substr(0, unit.size() - 1) + "4"));
  EXPECT_THAT(commands[2], testing::Not(testing::Contains(first[4]))) << "another folder's game";
  std::filesystem::create_directory_symlink(folder.Path(), other.Path() / "link");
  Timers(other.Path() / "link").Schedule({.id = 3}, {});
  EXPECT_THAT(commands[3], testing::Contains(first[4])) << "the same folder through a link";

  commands.clear();
  // One command stops everything: the wildcards stand for the ids, while the folder's digits
  // before them spare other folders' reminders.
  Timers(folder.Path()).CancelAll();
  std::string prefix = unit.substr(0, unit.size() - 1);
  EXPECT_THAT(commands, ElementsAre(ElementsAre("/usr/bin/systemctl", "--user", "stop", "--", prefix + "*.timer",
                                                prefix + "*.service")));
}

TEST_F(SystemdTimersTest, WithoutASchedulerNothingRunsAndTheLogSaysSoOnce) {
  SystemdTimers timers = Timers(folder.Path(), std::nullopt);
  Log::Force();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(timers.Available());
  EXPECT_FALSE(timers.Schedule({.id = 1}, {}));
  timers.CancelAll();
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(commands, IsEmpty());
  std::size_t first = log.find("no scheduler");
  EXPECT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("no scheduler", first + 1), std::string::npos) << log;
}

TEST_F(SystemdTimersTest, AToolThatHangsHoldsUpTheGamesEndOnceNotOncePerReminder) {
  int runs = 0;
  SystemdTimers timers(folder.Path(), kTools, [&runs](const Command&) {
    ++runs;
    return ProgramEnd::TimedOut;
  });
  Log::Force();
  testing::internal::CaptureStderr();
  // One object serves all three calls, as it has to remember the first timeout and run nothing
  // more.
  EXPECT_FALSE(timers.Schedule({.id = 1}, {}));
  EXPECT_FALSE(timers.Schedule({.id = 2}, {}));
  timers.CancelAll();
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(runs, 1);
  EXPECT_NE(log.find("did not answer"), std::string::npos) << log;
}

TEST(Programs, RunWithTheirArgumentsUntouchedAndAnswerHowTheyEnded) {
  std::string tricky = "a b; $(touch /tmp/popcove-owned) 'c' \"d\" *";
  // The program succeeds if both copies are equal; a shell would split the text at its spaces and
  // run what is in the brackets.
  EXPECT_EQ(RunProgram({"/usr/bin/test", tricky, "=", tricky}, TimeSpan::Seconds(5)), ProgramEnd::Succeeded);
  EXPECT_EQ(RunProgram({"/usr/bin/test", tricky, "=", "a"}, TimeSpan::Seconds(5)), ProgramEnd::Failed);
  EXPECT_EQ(RunProgram({"/no/such/program"}, TimeSpan::Seconds(5)), ProgramEnd::Failed);
  EXPECT_EQ(RunProgram({}, TimeSpan::Seconds(5)), ProgramEnd::Failed);

  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(RunProgram({"/bin/sleep", "10"}, TimeSpan::Milliseconds(100)), ProgramEnd::TimedOut);
  // Five seconds leaves a slow machine room, yet is under the ten that waiting for the sleep would
  // take.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

  // Where children are reaped by nobody's wait, how one ended cannot be told, and that is no success.
  auto* before = signal(SIGCHLD, SIG_IGN);
  EXPECT_EQ(RunProgram({"/bin/false"}, TimeSpan::Seconds(5)), ProgramEnd::Failed);
  signal(SIGCHLD, before);

  EXPECT_EQ(FindProgram("sleep").value_or("").filename(), "sleep");
  EXPECT_EQ(FindProgram("no-such-program-anywhere"), std::nullopt);
}

}  // namespace
}  // namespace popcove::platform
