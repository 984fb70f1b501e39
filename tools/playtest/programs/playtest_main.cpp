// playtest: reads a command a line and answers each with a line of JSON.
#include <fstream>
#include <iostream>

#include "engine/app/app.h"
#include "playtest/driver.h"
#include "playtest/programs/read_options.h"
#include "playtest/temporary_folder.h"

namespace popcove::playtest {
namespace {

// A failed answer ends the loop early where `stopsAtFailure` is set, as for a script. On standard
// input the error is printed as an answer and the next line is read. A failure of the app itself
// ends both.
int Serve(Driver& driver, std::istream& commands, bool stopsAtFailure) {
  for (std::string line; std::getline(commands, line);) {
    std::string_view command = WithoutComment(line);
    if (command.empty()) continue;
    Answer answer = driver.Run(command);
    // Flushed at each line, since Main may leave through _Exit, which does not flush streams.
    std::cout << answer.ToJson().Dump() << std::endl;
    if (App::Failure() || (!answer.Ok() && stopsAtFailure)) return EXIT_FAILURE;
    if (command == "quit" || driver.CurrentStage() == Driver::Stage::Killed) break;
  }
  return EXIT_SUCCESS;
}

int Main(std::vector<std::string> words) {
  Options options;
  if (std::optional<int> status = ReadOptions(std::move(words), options)) return *status;
  std::optional<TemporaryFolder> temporary;
  // Declared before the driver, so that on an ordinary return the driver is destroyed first and
  // its folder after it.
  if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().Path();

  Driver driver(options);
  if (App::Failure()) {
    std::cerr << "playtest: " << *App::Failure() << '\n';
    return EXIT_FAILURE;
  }
  std::ifstream script(options.script);
  int status = options.script.empty() ? Serve(driver, std::cin, false) : Serve(driver, script, true);
  if (driver.CurrentStage() != Driver::Stage::Killed) return status;
  // _Exit runs no destructors: the driver's is skipped on purpose after a kill, and the folder has
  // to be removed by hand.
  temporary.reset();
  std::_Exit(status);
}

}  // namespace
}  // namespace popcove::playtest

int main(int argc, char** argv) { return popcove::playtest::Main({argv + 1, argv + argc}); }
