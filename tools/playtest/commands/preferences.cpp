// The commands that read and write the saved game directly.
#include "engine/base/record.h"
#include "engine/ports/prefs_storage.h"
#include "engine/save/prefs.h"
#include "playtest/driver.h"

namespace popcove::playtest {
namespace {

using enum CommandEntry::Needs;

Answer Set(Driver&, Arguments arguments) {
  std::optional<std::string> key = arguments.Word();
  std::optional<Json> value = arguments.RestAsJson();
  if (!key || !value) return Answer::BadArguments();
  if (value->IsText()) {
    Prefs::SetString(*key, value->AsText());
  } else if (int whole = 0; value->IsInt() && FromJson(*value, whole)) {
    Prefs::SetInt(*key, whole);
  } else if (float number = 0; value->GetKind() == Json::Kind::Float && FromJson(*value, number)) {
    Prefs::SetFloat(*key, number);
  } else {
    return Answer::Failure("a preference is a 32-bit integer, a float or a text, not {}", value->Dump());
  }
  Prefs::SaveFrame();
  return {};
}

// Any field that `expect` could name, so that a program driving the game can read what it checks. Before the launch
// and after the end there is nothing but the saved game to read.
Answer Get(Driver& driver, Arguments arguments) {
  std::optional<std::string> key = arguments.Word();
  if (!key || !arguments.AtEnd()) return Answer::BadArguments();
  bool running = driver.CurrentStage() == Driver::Stage::Running;
  return Answer::With("value", running ? driver.Field(*key) : PreferenceAsJson(*key));
}

// Every key in the save as it is on the disk, with its value.
std::optional<Json> Stored(Driver&) {
  if (!IsPlugged<PrefsStorage>()) return std::nullopt;
  Json::Map stored;
  for (const auto& [key, value] : Port<PrefsStorage>().Load()) {
    stored[key] = std::visit([](const auto& one) { return Json(one); }, value);
  }
  return stored;
}

const FieldEntry kStored("stored", Stored, FieldEntry::Shown::OnRequest);
const CommandEntry kSet("set KEY JSON", Set, Nothing);
const CommandEntry kGet("get FIELD", Get, Nothing);

}  // namespace
}  // namespace popcove::playtest
