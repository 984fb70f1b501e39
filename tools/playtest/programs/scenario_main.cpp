// scenario FILE [OPTION...]: runs a script that may restart the game, and fails on any error that it does not expect.
// Every run is a child process, since the game keeps its state in statics.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "playtest/driver.h"
#include "playtest/programs/read_options.h"
#include "playtest/temporary_folder.h"

namespace popcove::playtest {
namespace {

namespace fs = std::filesystem;

struct Line {
  std::string place;  // "file:number"
  std::string command;
};

// From one start of the game to its end.
struct GameRun {
  // The script's name for the first run, the place of the `restart` line for a later one.
  std::string place;
  // Added to both clocks before the run starts.
  double secondsAway = 0;
  std::vector<std::string> optionWords;
  std::vector<Line> lines;
};

// Passed from child to parent through shared memory, so it must hold plain values: a pointer into
// the child's heap would mean nothing to the parent.
struct Clocks {
  DateTime wall;
  TimeSpan runTime;
};

// The result is false so that a caller can report and fail in one expression, as in `ok ||
// Fail(...)`.
bool Fail(const std::string& place, std::string_view reason) {
  fmt::print(stderr, "{}: FAILED: {}\n", place, reason);
  return false;
}

void ReadRunOptions(Arguments arguments, GameRun& run) {
  while (std::optional<std::string> word = arguments.Word()) run.optionWords.push_back(*word);
}

// There is at least one run from the start, so `runs.back()` is valid throughout. Blank and
// comment lines yield no name and are dropped, but still count towards the line number.
std::vector<GameRun> ReadRuns(const std::string& file) {
  std::vector<GameRun> runs{{.place = file}};
  std::ifstream script(file);
  std::vector<Line> carriedOver;
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    Line line{fmt::format("{}:{}", file, ++number), std::string(WithoutComment(text))};
    Arguments arguments(line.command);
    std::optional<std::string> name = arguments.Word();
    if (name == "restart") {
      GameRun& run = runs.emplace_back(GameRun{.place = line.place, .lines = carriedOver});
      // Tried on a copy, so that without a number the words stay whole for the options: `restart
      // 60 --seed 2` gives 60 seconds and two option words, `restart --seed 2` gives 0 seconds and
      // the same two.
      if (Arguments(arguments).Number()) run.secondsAway = *arguments.Number();
      ReadRunOptions(arguments, run);
    } else if (name == "options" && runs.back().lines.empty()) {
      ReadRunOptions(arguments, runs.back());
    } else if (name) {
      runs.back().lines.push_back(line);
      // Later runs begin with this line, since each is a new process that has not seen it.
      if (name == "skip-guides") carriedOver = {line};
    }
  }
  return runs;
}

// Stops at the first failed command, but still quits and looks through the logged errors, so a run
// whose commands all succeed can fail here.
bool Play(Driver& driver, const GameRun& run) {
  bool passed = true;
  for (const Line& line : run.lines) {
    // Before it runs, so that the output shows where a crash came.
    fmt::print(stderr, "> {}\n", line.command);
    Answer answer = driver.Run(line.command);
    if (!answer.values.empty()) fmt::print(stderr, "  {}\n", answer.ToJson().Dump());
    // A kill, or a fuse that has burnt down, ends the run wherever it came.
    if (driver.CurrentStage() == Driver::Stage::Killed) break;
    if (answer.Ok()) continue;
    passed = Fail(line.place, *answer.error);
    fmt::print(stderr, "state: {}\n", driver.Run("state").ToJson().Dump());
    break;
  }
  driver.Quit();
  for (const std::string& error : driver.UnexpectedErrors()) passed = Fail(run.place, "logged: " + error);
  return passed;
}

// The inner block destroys the driver before std::exit, which would not do so itself. Nor does
// std::exit destroy the locals of callers, so the temporary folder in Main survives the child and
// stays the parent's to remove.
[[noreturn]] void PlayAndExit(const GameRun& run, const Options& options, Clocks& clocksAtEnd) {
  int status = EXIT_FAILURE;
  {
    Driver driver(options);
    if (Play(driver, run)) status = EXIT_SUCCESS;
    // Stored before the driver goes, and before the early exit after a kill, so that the next run
    // can continue from these times.
    clocksAtEnd = {driver.Services().clock.Now(), driver.Services().clock.RunTime()};
    if (driver.CurrentStage() == Driver::Stage::Killed) std::_Exit(status);
  }
  std::exit(status);
}

// Leaves the options' clocks where the run left them.
bool PlayInChild(const GameRun& run, Options& options) {
  // Shared, because a private mapping would be copied at the fork and the parent would not see
  // what the child writes.
  void* shared = mmap(nullptr, sizeof(Clocks), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  // A failed mapping is treated as a failed fork, so one check reports either from errno.
  pid_t child = shared == MAP_FAILED ? -1 : fork();
  if (child < 0) return Fail(run.place, std::strerror(errno));
  Clocks& clocks = *static_cast<Clocks*>(shared);
  if (child == 0) PlayAndExit(run, options, clocks);

  int status = 0;
  // The clocks may be read once the child has ended. If it crashed before writing them, that does
  // no harm, as Main plays no run after a failure.
  waitpid(child, &status, 0);
  options.clock = clocks.wall;
  options.uptime = clocks.runTime;
  munmap(shared, sizeof(Clocks));
  // A crashed child could not report itself. One that exits with a failure has already printed
  // why.
  if (WIFSIGNALED(status)) return Fail(run.place, strsignal(WTERMSIG(status)));
  return WEXITSTATUS(status) == EXIT_SUCCESS;
}

// Time away comes first, so a `--clock` or `--uptime` among the run's own words overrides it.
// After a run that ended at 12:00:00, `restart 60` starts at 12:01:00.
bool ApplyOptions(const GameRun& run, const fs::path& scenarioFolder, Options& options) {
  if (options.clock) options.clock = options.clock->AddSeconds(run.secondsAway);
  if (options.uptime) options.uptime = *options.uptime + TimeSpan::Seconds(run.secondsAway);
  std::vector<std::string> words = run.optionWords;
  auto overlay = std::ranges::find(words, "--overlay");
  // Relative to the scenario's folder, not the working directory. An absolute path stays as it is,
  // because `/` then discards its left side.
  if (overlay != words.end() && ++overlay != words.end()) *overlay = scenarioFolder / *overlay;
  return !ReadOptions(words, options) || Fail(run.place, "bad options");
}

int Main(std::vector<std::string> words) {
  Options options;
  if (std::optional<int> status = ReadOptions(std::move(words), options)) return *status;
  const fs::path file = options.script;
  TemporaryFolder temporary;
  if (options.dataFolder.empty()) options.dataFolder = temporary.Path();
  fs::path ownOverlay = fs::path(file).replace_extension(".overlay");
  if (options.overlay.empty() && fs::is_directory(ownOverlay)) options.overlay = ownOverlay;

  std::vector<GameRun> runs = ReadRuns(file);
  bool passed = !runs.front().lines.empty() || Fail(file, "no commands");
  // The same options and data folder pass from run to run, so each starts from what the last one
  // left, and the first failure ends the scenario.
  for (const GameRun& run : runs) {
    passed = passed && ApplyOptions(run, file.parent_path(), options) && PlayInChild(run, options);
  }
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace popcove::playtest

int main(int argc, char** argv) { return popcove::playtest::Main({argv + 1, argv + argc}); }
