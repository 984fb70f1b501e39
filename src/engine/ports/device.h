#pragma once

#include <string>

#include "engine/ports/port.h"

namespace popcove {

// What the game runs on.
struct Device {
  // Random, and the same for as long as the data folder lasts.
  std::string uniqueId;
  std::string model;
  std::string operatingSystem;
  std::string appVersion;
};

}  // namespace popcove
