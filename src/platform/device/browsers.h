#pragma once

#include <string>
#include <vector>

#include "engine/ports/browser.h"

namespace popcove::platform {

class DesktopBrowser final : public Browser {
 public:
  bool Open(std::string_view url) override;
};

// Notes the addresses that a real browser would have been given.
class RecordingBrowser final : public Browser {
 public:
  bool Open(std::string_view url) override;

  std::vector<std::string> opened;
};

}  // namespace popcove::platform
