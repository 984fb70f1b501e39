// The three analytics services.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/json.h"
#include "engine/ports/port.h"

namespace popcove {

// As in {{"LevelId", 12}, {"IsNew", true}}.
using Properties = Json::Map;
using TextProperties = OrderedMap<std::string, std::string>;

class ProductAnalytics {
 public:
  virtual ~ProductAnalytics() = default;

  virtual void Identify(std::string_view id) = 0;
  // From now on the service tracks "app_start" and "app_end" by itself, around every stay in the foreground.
  virtual void EnableAutoTrack() = 0;
  virtual void Track(std::string_view event, const Properties& properties) = 0;
  // The next Track of this event carries "#duration", the seconds played since now.
  virtual void TimeEvent(std::string_view event) = 0;
  // Added to every later event that has no property of the same name.
  virtual void SetSuperProperties(const Properties& properties) = 0;
  virtual void UserSet(const Properties& properties) = 0;
  virtual void UserAdd(const Properties& properties) = 0;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void SetCustomerUserId(std::string_view id) = 0;
  virtual void SendEvent(std::string_view event, const TextProperties& properties) = 0;
};

class AppAnalytics {
 public:
  static constexpr int kAvailable = 0;

  virtual ~AppAnalytics() = default;

  // Answers on a later frame with kAvailable or another status.
  virtual void CheckReadiness(Callback<int> answer) = 0;
  virtual void LogEvent(std::string_view event, const TextProperties& parameters) = 0;
};

}  // namespace popcove
