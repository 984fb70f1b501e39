#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace popcove::platform {

inline constexpr int kBadUsageStatus = 2;
inline constexpr char kScreenSizeRule[] = "expected WIDTHxHEIGHT, each from 100 to 8192";

struct DesktopOptions {
  std::string dataFolder;
  std::optional<Vec2> screen;
  bool log = false;
};

// Answers an exit status when the run ends here, having printed the help, the version or one line on what is wrong.
std::optional<int> ReadCommandLine(int argc, char** argv, DesktopOptions& options);

std::optional<Vec2> ParseScreenSize(std::string_view text);

}  // namespace popcove::platform
