#pragma once

#include <string_view>

#include "engine/ports/port.h"

namespace popcove {

// The player's web browser.
class Browser {
 public:
  virtual ~Browser() = default;

  // False for anything but an http or https address, and when no browser could be started.
  virtual bool Open(std::string_view url) = 0;
};

}  // namespace popcove
