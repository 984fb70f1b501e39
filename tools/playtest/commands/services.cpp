// The commands for the analytics services and the stand-ins for ads and the store.
#include "playtest/driver.h"

namespace popcove::playtest {
namespace {

using enum CommandEntry::Needs;
using platform::AdScript;

Answer Events(Driver& driver, Arguments) {
  Json::List events;
  // The exchange leaves the driver's list empty, so each event is answered once and the next call
  // starts with newer ones.
  for (const platform::AnalyticsEvent& event : std::exchange(driver.Events(), {})) {
    events.push_back(Json::Map{{"service", event.service}, {"name", event.name}, {"properties", event.properties}});
  }
  return Answer::With("events", events);
}

template <class T>
Answer Choose(T& setting, Arguments arguments, const OrderedMap<std::string, T>& choices) {
  // A word that is not among the choices leaves the setting as it was. T comes from the setting
  // alone, since a braced list takes no part in deduction.
  const T* choice = choices.Find(arguments.Rest());
  if (!choice) return Answer::BadArguments();
  setting = *choice;
  return {};
}

Answer ScriptAds(Driver& driver, Arguments arguments) {
  using enum AdScript;
  return Choose(driver.Services().views.ads, arguments, {{"ok", Ok}, {"skip", Skip}, {"none", None}, {"fail", Fail}});
}

Answer ScriptStore(Driver& driver, Arguments arguments) {
  using enum PurchaseOutcome;
  return Choose(driver.Services().views.store, arguments, {{"ok", Confirmed}, {"cancel", Cancelled}, {"fail", Failed}});
}

// None of these needs a running game, so ads and the store can be set before the launch and events
// read after the end.
const CommandEntry kEvents("events", Events, Nothing);
const CommandEntry kAds("ads ok|skip|none|fail", ScriptAds, Nothing);
const CommandEntry kStore("store ok|cancel|fail", ScriptStore, Nothing);

}  // namespace
}  // namespace popcove::playtest
