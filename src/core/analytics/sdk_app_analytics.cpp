/*
 * Start asks whether the service is ready, OnChecked records the answer, and SendHeldEvents then
 * empties the waiting list. The list and both flags are static, so LogEvent can be called before
 * the component exists.
 */
#include "core/analytics/sdk_app_analytics.h"

#include "engine/base/log.h"

namespace popcove {
namespace {

// Seconds between two held events, so ten of them take about two seconds to go out.
constexpr double kSendGap = 0.2;

}  // namespace

void SdkAppAnalytics::LogEvent(const std::string& key, const TextProperties& properties) {
  Log::Info("App analytics: event {}", key);
  if (serviceReady) {
    Port<AppAnalytics>().LogEvent(key, properties);
  } else if (!serviceFailed) {
    _logParamList.push_back({key, properties});
  }
}

void SdkAppAnalytics::Start() {
  serviceReady = serviceFailed = false;
  Log::Info("App analytics: checking the service");
  Port<AppAnalytics>().CheckReadiness({this, &SdkAppAnalytics::OnChecked});
}

void SdkAppAnalytics::OnChecked(int status) {
  if (status != AppAnalytics::kAvailable) {
    Log::Error("App analytics: the service is not available, status {}", status);
    serviceFailed = true;
    return;
  }
  serviceReady = true;
  Log::Info("App analytics: ready");
  StartRoutine(SendHeldEvents());
}

// Each event leaves the list as it is sent, so that an interrupted flush neither repeats nor loses any.
Routine SdkAppAnalytics::SendHeldEvents() {
  // Readiness is tested again after each wait because a new Start clears it; the remaining events
  // then stay held until the next check succeeds.
  while (serviceReady && !_logParamList.empty()) {
    Port<AppAnalytics>().LogEvent(_logParamList.front().key, _logParamList.front().value);
    _logParamList.erase(_logParamList.begin());
    co_await Seconds(kSendGap);
  }
}

}  // namespace popcove
