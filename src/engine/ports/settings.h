#pragma once

#include <string>

#include "engine/ports/port.h"

namespace popcove {

// What differs from one publisher of the game to the next. None is built in: each is empty unless it has been set.
struct Settings {
  std::string adsKey;
  std::string syncAddress;
  // With its scheme and without a closing slash, as in "https://example.org".
  std::string webHost;
};

}  // namespace popcove
