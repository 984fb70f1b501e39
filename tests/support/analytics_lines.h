#pragma once

#include <string>
#include <vector>

#include "platform/services/headless_services.h"

namespace popcove {

// The analytics events since the last call, each as in `product Gold_Use {"Num":40}`.
inline std::vector<std::string> TakeAnalyticsLines(platform::HeadlessServices& services) {
  std::vector<std::string> lines;
  for (const platform::AnalyticsEvent& event : services.TakeEvents()) {
    lines.push_back(event.service + " " + event.name + " " + Json(event.properties).Dump());
  }
  return lines;
}

}  // namespace popcove
