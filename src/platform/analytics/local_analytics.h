#pragma once

#include <functional>
#include <map>

#include "engine/app/service.h"
#include "engine/ports/analytics.h"

namespace popcove::platform {

struct AnalyticsEvent {
  // "product", "attribution" or "app".
  std::string service;
  // Changes of user properties are the events "user_set" and "user_add".
  std::string name;
  Properties properties;
  // As given to that service; empty before then.
  std::string userId;
};

// All three services, handing their events to a sink on this machine.
class LocalAnalytics final : public ProductAnalytics, public Attribution, public AppAnalytics, private Service {
 public:
  using Sink = std::function<void(AnalyticsEvent)>;

  explicit LocalAnalytics(Sink sink) : sink_(std::move(sink)) {}

  void Identify(std::string_view id) override { productUser_ = id; }
  void EnableAutoTrack() override;
  void Track(std::string_view event, const Properties& properties) override;
  void TimeEvent(std::string_view event) override;
  void SetSuperProperties(const Properties& properties) override;
  void UserSet(const Properties& properties) override;
  void UserAdd(const Properties& properties) override;

  void SetCustomerUserId(std::string_view id) override { attributionUser_ = id; }
  void SendEvent(std::string_view event, const TextProperties& properties) override;

  void CheckReadiness(Callback<int> answer) override;
  void LogEvent(std::string_view event, const TextProperties& parameters) override;

  // What readiness checks answer.
  int readiness = kAvailable;

 private:
  void OnPause(bool paused) override { TrackStay(!paused); }
  void OnQuit() override { TrackStay(false); }
  void TrackStay(bool inFront);

  Sink sink_;
  std::string productUser_;
  std::string attributionUser_;
  Properties superProperties_;
  std::map<std::string, double> timerStarts_;
  bool autoTrack_ = false;
  bool inFront_ = false;
};

}  // namespace popcove::platform
