#pragma once

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace popcove::platform {

// The screen of a run without a window. While it exists it is plugged into the graphics and font ports. Text is
// measured with the real fonts, but no video driver is started until the first screenshot.
class HeadlessScreen {
 public:
  HeadlessScreen();
  ~HeadlessScreen();

  // Draws the scene into a PNG file of the logical screen's size. On failure `error` says why.
  bool Screenshot(const std::string& file, std::string* error = nullptr);
  // A pixel of the last screenshot.
  Color ColorAt(Vec2 screenPoint) const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace popcove::platform
