#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "core/timing/singleton.h"

namespace popcove {

// A log whose lines open with a tag. A feature derives its own, overrides tag() and reaches it with
// GSingleton<FeatureLog>::ins().
class GGLog : public GSingleton<GGLog> {
 public:
  void Log(std::string_view str) const;
  template <class... Args>
  void LogFormat(fmt::format_string<Args...> str, Args&&... args) const {
    Log(fmt::format(str, std::forward<Args>(args)...));
  }
  // Highlighted.
  void LogY(std::string_view str) const;
  void LogWarning(std::string_view str) const;
  void LogError(std::string_view str) const;
  // Carries the frame number in place of the tag.
  void LogFrameWarning(std::string_view str) const;

  virtual std::string tag() const { return {}; }
};

}  // namespace popcove
