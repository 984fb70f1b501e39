#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/math.h"

namespace popcove::playtest {

struct Options {
  // While empty, the preferences live in memory only.
  std::string dataFolder;
  std::string overlay;
  std::uint64_t seed = 1;
  std::optional<Vec2> screen;
  std::optional<DateTime> clock;
  std::optional<TimeSpan> uptime;
  bool log = false;
  std::string script;
};

}  // namespace popcove::playtest
