#pragma once

#include <string>
#include <vector>

#include "engine/ports/analytics.h"
#include "engine/scene/component.h"

namespace popcove {

// Forwards events to the app-analytics service. They are held back until the service has passed the readiness check
// that this component starts, and dropped if it fails.
class SdkAppAnalytics : public Component {
 public:
  static void LogEvent(const std::string& key, const TextProperties& properties);

 private:
  struct Param {
    std::string key;
    TextProperties value;
  };

  void Start() override;
  void OnChecked(int status);
  static Routine SendHeldEvents();

  static inline std::vector<Param> _logParamList;  // oldest first
  static inline bool serviceReady = false;
  static inline bool serviceFailed = false;
};

}  // namespace popcove
