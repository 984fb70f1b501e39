#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/analytics/local_analytics.h"

namespace popcove::platform {

// Writes each service's events to "SERVICE.jsonl", a line each. A full file becomes "SERVICE.old.jsonl" in place of the
// one before it. An event that cannot be written is dropped.
struct AnalyticsFiles {
  std::filesystem::path folder;
  std::uintmax_t largestFile = 1 << 20;

  void operator()(const AnalyticsEvent& event) const;
};

}  // namespace popcove::platform
