/*
 * Shapes the events of three services and hands them to one sink. Track adds the shared properties
 * and any running timer's duration to product events, while the other two services have their text
 * properties converted. Pause, resume and quit all end in TrackStay, which reports nothing until
 * auto tracking is enabled.
 */
#include "platform/analytics/local_analytics.h"

#include "engine/app/app.h"
#include "engine/app/time.h"
#include "engine/base/date_time.h"

namespace popcove::platform {
namespace {

Properties ToProperties(const TextProperties& texts) {
  Properties properties;
  for (const auto& [key, text] : texts) properties[key] = text;
  return properties;
}

}  // namespace

void LocalAnalytics::EnableAutoTrack() {
  autoTrack_ = true;
  // The app counts as not in front until now, so this reports a start at once unless it is paused.
  TrackStay(!App::Paused());
}

void LocalAnalytics::TrackStay(bool inFront) {
  // Repeats are dropped, so quitting while paused sends no second end.
  if (!autoTrack_ || inFront == inFront_) return;
  inFront_ = inFront;
  Track(inFront ? "app_start" : "app_end", {});
  // Timed from here, so that the end event carries the length of the stay.
  if (inFront) TimeEvent("app_end");
}

void LocalAnalytics::Track(std::string_view event, const Properties& properties) {
  AnalyticsEvent tracked{"product", std::string(event), properties, productUser_};
  for (const auto& [key, value] : superProperties_) {
    // The event's own value wins over a shared one with the same key.
    if (!properties.Contains(key)) tracked.properties[key] = value;
  }
  // Extracting removes the timer, so one start serves one event.
  if (auto timer = timerStarts_.extract(tracked.name)) {
    tracked.properties["#duration"] = TimeSpan::Seconds(Time::Now() - timer.mapped()).TotalSeconds();
  }
  sink_(std::move(tracked));
}

void LocalAnalytics::TimeEvent(std::string_view event) { timerStarts_[std::string(event)] = Time::Now(); }

void LocalAnalytics::SetSuperProperties(const Properties& properties) {
  for (const auto& [key, value] : properties) superProperties_[key] = value;
}

void LocalAnalytics::UserSet(const Properties& properties) { sink_({"product", "user_set", properties, productUser_}); }
void LocalAnalytics::UserAdd(const Properties& properties) { sink_({"product", "user_add", properties, productUser_}); }

void LocalAnalytics::SendEvent(std::string_view event, const TextProperties& properties) {
  sink_({"attribution", std::string(event), ToProperties(properties), attributionUser_});
}

void LocalAnalytics::CheckReadiness(Callback<int> answer) {
  // The answer comes a frame later, never inside the call, and gives the readiness of that moment.
  NextFrame({this, [this, answer] { answer(readiness); }});
}

void LocalAnalytics::LogEvent(std::string_view event, const TextProperties& parameters) {
  sink_({"app", std::string(event), ToProperties(parameters)});
}

}  // namespace popcove::platform
