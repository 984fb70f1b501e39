/*
 * Turns the arguments into DesktopOptions, or into an exit status when the run should end at once.
 * The parser writes the data folder and the log flag straight into the caller's options, while the
 * screen size goes through ParseScreenSize, whose empty answer becomes a validation error.
 */
#include "platform/shell/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/base/text.h"
#include "platform/device/desktop_device.h"

namespace popcove::platform {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv, DesktopOptions& options) {
  CLI::App app("Popcove, a bubble shooter on a sunny island.", "popcove");
  app.set_version_flag("--version", fmt::format("Popcove {}", AppVersion()));
  app.add_option("--data", options.dataFolder, "Keep the saved game here, not in $XDG_DATA_HOME/popcove")
      ->type_name("DIR");
  auto readScreen = [&options](const std::string& text) {
    options.screen = ParseScreenSize(text);
    if (!options.screen) throw CLI::ValidationError("--screen", kScreenSizeRule);
  };
  app.add_option_function<std::string>("--screen", readScreen, "The logical screen, if not 9:16")->type_name("WxH");
  app.add_flag("--log", options.log, "Write the log to standard error");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions too. Success derives from ParseError, so it
    // has to be caught first or they would count as bad usage.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "popcove: {} (see --help)\n", error.what());
    return kBadUsageStatus;
  }
  return std::nullopt;
}

std::optional<Vec2> ParseScreenSize(std::string_view text) {
  std::vector<std::string_view> sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  int width = ParseInt(sides[0]).value_or(0);
  int height = ParseInt(sides[1]).value_or(0);
  // A side that could not be read counts as 0 and fails here. 720x1280 passes, 99x500 fails on its
  // smaller side and 100x8193 on its larger.
  if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) return std::nullopt;
  return Vec2{width, height};
}

}  // namespace popcove::platform
