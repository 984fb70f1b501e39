// GlobalMaster's part in analytics: which service hears of what.
#include <fmt/core.h>

#include <algorithm>

#include "core/analytics/sdk_app_analytics.h"
#include "core/scenes/global_master.h"

namespace popcove {
namespace {

// Text is passed on without the quotes that a dump would add, booleans become "True" or "False",
// and a float such as 0.5 becomes "0.5". Whatever is left, whole numbers included, goes out as
// dumped JSON.
std::string AsText(const Json& value) {
  if (value.IsText()) return value.AsText();
  if (value.IsBool()) return value.AsBool() ? "True" : "False";
  if (value.GetKind() == Json::Kind::Float) return fmt::format("{}", value.AsNumber());
  return value.Dump();
}

}  // namespace

// Product analytics gets each event with its typed properties. The other two services get it as
// text, and only if its key is in Partner_LogCommon, so a new event meant for them must be added
// there.
void GlobalMaster::LogEventTrack(const std::string& key, const Properties& properties) {
  Port<ProductAnalytics>().Track(key, properties);
  if (std::ranges::find(Partner_LogCommon, key) == Partner_LogCommon.end()) return;

  TextProperties texts;
  for (const auto& [name, value] : properties) texts[name] = AsText(value);
  Partner_LogEvent(key, texts);
  SdkAppAnalytics::LogEvent(key, texts);
}

// Does not consult Partner_LogCommon, so a direct call reaches attribution whatever the key.
void GlobalMaster::Partner_LogEvent(const std::string& key, const TextProperties& properties) {
  Port<Attribution>().SendEvent(key, properties);
}

void GlobalMaster::LogTimeEvent(const std::string& key) { Port<ProductAnalytics>().TimeEvent(key); }

void GlobalMaster::UserSet(const Properties& properties) { Port<ProductAnalytics>().UserSet(properties); }

void GlobalMaster::UserAdd(const Properties& properties) { Port<ProductAnalytics>().UserAdd(properties); }

void GlobalMaster::SetSuperProperties(const Properties& superProperties) {
  Port<ProductAnalytics>().SetSuperProperties(superProperties);
}

}  // namespace popcove
