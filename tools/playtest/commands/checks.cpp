// The commands that compare the game with what a script expects.
#include "playtest/driver.h"

namespace popcove::playtest {
namespace {

using enum CommandEntry::Needs;

// Looks only at the members that are wanted, so further ones in `actual` do no harm and an empty
// `wanted` matches anything.
bool HasMembers(const Json& actual, const Json& wanted) {
  return std::ranges::all_of(wanted.AsMap(), [&](const auto& member) { return actual[member.first] == member.second; });
}

// An object in a list can be named by some of its members, or by the text of any one.
bool IsItem(const Json& item, const Json& wanted) {
  if (!item.IsMap()) return item == wanted;
  if (wanted.IsMap()) return HasMembers(item, wanted);
  return wanted.IsText() && std::ranges::any_of(item.AsMap(), [&](const auto& one) { return one.second == wanted; });
}

// A field's name and the value it should have. Only these two are kept; the field is read from the
// driver anew on each call, so one Comparison can be tested repeatedly while the game runs.
struct Comparison {
  static std::optional<Comparison> Read(Arguments arguments) {
    std::optional<std::string> field = arguments.Word();
    // Must come after Word, because both take from the left of the same text.
    std::optional<Json> wanted = arguments.RestAsJson();
    return field && wanted ? std::optional<Comparison>({*field, *wanted}) : std::nullopt;
  }

  bool Holds(Driver& driver) const {
    Json actual = driver.Field(field);
    // A list satisfies the comparison as a whole or through any one of its items. With [1, 2, 3]
    // both that list and the single value 2 hold.
    return actual == wanted || std::ranges::any_of(actual.AsList(), [&](auto& item) { return IsItem(item, wanted); });
  }

  Answer Mismatch(Driver& driver) const {
    return Answer::Failure("{} is {}, expected {}", field, driver.Field(field).Dump(), wanted.Dump());
  }

  std::string field;
  Json wanted;
};

Answer Expect(Driver& driver, Arguments arguments) {
  auto comparison = Comparison::Read(arguments);
  if (!comparison) return Answer::BadArguments();
  return comparison->Holds(driver) ? Answer{} : comparison->Mismatch(driver);
}

Answer RunUntil(Driver& driver, Arguments arguments) {
  auto comparison = Comparison::Read(arguments);
  if (!comparison) return Answer::BadArguments();
  // If the condition is never met, the message shows the field as it is when the run ends.
  return driver.RunUntil([&] { return comparison->Holds(driver); }) ? Answer{} : comparison->Mismatch(driver);
}

Answer RunWhile(Driver& driver, Arguments arguments) {
  auto comparison = Comparison::Read(arguments);
  if (!comparison) return Answer::BadArguments();
  // Succeeds as soon as the comparison stops holding, so a field that differs from the start
  // passes too.
  if (driver.RunUntil([&] { return !comparison->Holds(driver); })) return {};
  return Answer::Failure("{} is still {}", comparison->field, driver.Field(comparison->field).Dump());
}

Answer Not(Driver& driver, Arguments arguments) {
  std::string_view command = arguments.Rest();
  Answer answer = driver.Run(command);
  // Misuse is passed on as it is. Otherwise a command with bad arguments would count as the
  // failure that was wanted, and the script would pass without testing anything.
  if (answer.isMisuse) return answer;
  return answer.Ok() ? Answer::Failure("this should have failed: {}", command) : Answer{};
}

Answer ExpectEvent(Driver& driver, Arguments arguments) {
  std::optional<std::string> name = arguments.Word();
  // Without JSON the wanted members are an empty object, which any event of that name matches.
  std::optional<Json> wanted = arguments.AtEnd() ? Json(Json::Map{}) : arguments.RestAsJson();
  if (!name || !wanted || !wanted->IsMap()) return Answer::BadArguments();
  auto& events = driver.Events();
  Json::List namesakes;
  for (auto event = events.begin(); event != events.end(); ++event) {
    if (event->name != *name) continue;
    // Keeps the properties of each event of that name before comparing them, so that the failure
    // message can list the near misses.
    if (HasMembers(namesakes.emplace_back(event->properties), *wanted)) {
      // A matched event is used up, so expecting two of a kind takes two events. Erasing
      // invalidates the iterator, which is why the function returns at once.
      events.erase(event);
      return {};
    }
  }
  return Answer::Failure("no event {} with {}; of that name: {}", *name, wanted->Dump(), Json(namesakes).Dump());
}

Answer ExpectError(Driver& driver, Arguments arguments) {
  std::string text = arguments.RestAsText();
  // An empty text would say nothing about which error is expected, so it counts as misuse.
  if (text.empty()) return Answer::BadArguments();
  return driver.ExpectError(text) ? Answer{} : Answer::Failure("no error contains \"{}\"", text);
}

Answer Check(Driver& driver, Arguments) { return driver.CheckInvariants(); }

const CommandEntry kExpect("expect FIELD JSON", Expect, Nothing);
const CommandEntry kUntil("until FIELD JSON", RunUntil);
const CommandEntry kWhile("while FIELD JSON", RunWhile);
const CommandEntry kNot("not COMMAND", Not, Nothing);
const CommandEntry kExpectEvent("expect-event NAME [JSON]", ExpectEvent, Nothing);
const CommandEntry kExpectError("expect-error TEXT", ExpectError, Nothing);
const CommandEntry kCheck("check", Check);

}  // namespace
}  // namespace popcove::playtest
