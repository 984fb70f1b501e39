// Running the desktop's own programs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace popcove::platform {

enum class ProgramEnd { Succeeded, Failed, TimedOut };

// Runs a program with these arguments, exactly as given: no shell reads them. Its output goes nowhere. One still
// running after the timeout is killed.
ProgramEnd RunProgram(const std::vector<std::string>& argv, TimeSpan timeout);

// The executable of that name on the PATH.
std::optional<std::filesystem::path> FindProgram(std::string_view name);

}  // namespace popcove::platform
