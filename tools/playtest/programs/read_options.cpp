/*
 * Binds each command-line option to a field of Options through CLI11 and turns the outcome of the
 * parse into an optional exit status. A field that no word names keeps the value it had, so a
 * caller can apply further words on top of earlier ones.
 */
#include "playtest/programs/read_options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "platform/shell/command_line.h"

namespace popcove::playtest {
namespace {

// The callback runs during the parse, after this function has returned, so it holds `value` by
// reference and copies the rest; `value`, `name` and `rule` must outlive the parse. Text that
// `parse` turns down becomes a ValidationError, which ReadOptions reports like other bad usage.
template <class T>
CLI::Option* AddParsed(CLI::App& app, const char* name, std::optional<T>& value,
                       std::optional<T> (*parse)(std::string_view), const char* rule) {
  return app.add_option_function<std::string>(name, [=, &value](const std::string& text) {
    value = parse(text);
    if (!value) throw CLI::ValidationError(name, rule);
  });
}

}  // namespace

std::optional<int> ReadOptions(std::vector<std::string> words, Options& options) {
  CLI::App app("The game without a window: a command a line in, a line of JSON out. See docs/playtest.md.", "playtest");
  app.add_option("--data", options.dataFolder, "The data folder, if not a temporary one")->type_name("DIR");
  app.add_option("--seed", options.seed, "The seed of all chance")->type_name("N");
  AddParsed(app, "--screen", options.screen, platform::ParseScreenSize, platform::kScreenSizeRule)
      ->description("The logical screen")
      ->type_name("WxH");
  AddParsed(app, "--clock", options.clock, DateTime::Parse, "expected a time such as \"2025-03-10 12:00:00\"")
      ->description("The wall clock at the start")
      ->type_name("TIME");
  auto readUptime = [&options](double seconds) { options.uptime = TimeSpan::Seconds(seconds); };
  app.add_option_function<double>("--uptime", readUptime, "The device's run time at the start")
      ->type_name("SECONDS")
      ->check(CLI::NonNegativeNumber.description(""));
  app.add_option("--overlay", options.overlay, "Resources to use before the shipped ones")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--log", options.log, "Write the log to standard error");
  app.add_option("script", options.script, "Commands to run, up to the first failure")->check(CLI::ExistingFile);

  try {
    // It takes words from the back of the vector: `--seed 7` has to arrive as {"7", "--seed"}.
    std::ranges::reverse(words);  // as CLI11 wants them
    app.parse(words);
  } catch (const CLI::Success& request) {
    // A request for help arrives as an exception too. Success derives from ParseError, so it must
    // be caught first, or help would be reported as bad usage.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "playtest: {} (see --help)\n", error.what());
    return platform::kBadUsageStatus;
  }
  return std::nullopt;
}

}  // namespace popcove::playtest
