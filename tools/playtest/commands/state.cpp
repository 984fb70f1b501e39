// Looking at the game: the state, its fields that any scene has, and screenshots.
#include "engine/app/time.h"
#include "engine/base/record.h"
#include "engine/draw/hit_test.h"
#include "engine/draw/label.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/reachable.h"
#include "playtest/driver.h"

namespace popcove::playtest {
namespace {

using enum FieldEntry::Shown;

Answer State(Driver& driver, Arguments) {
  Answer answer;
  // Fields shown on request are skipped without being read.
  for (const auto& [name, field] : Catalog<FieldEntry>::All()) {
    if (field.shown != InState) continue;
    // A field that does not apply answers none and is left out, rather than appearing as null.
    if (std::optional<Json> value = field.read(driver)) answer.values[name] = std::move(*value);
  }
  return answer;
}

Answer Screenshot(Driver& driver, Arguments arguments) {
  std::string file = arguments.RestAsText();
  if (file.empty()) return Answer::BadArguments();
  // Lives until the function returns and so spans the screenshot. It has to be made before the
  // picture is taken.
  SmoothedBodies smoothed;
  std::string error;
  return driver.Display().Screenshot(file, &error) ? Answer{} : Answer::Failure("no screenshot: {}", error);
}

// Path and label are the very strings that the tap command compares its name with, so whatever is
// listed here can be handed to it.
std::optional<Json> Buttons(Driver&) {
  Json::List buttons;
  for (const ReachableControl& control : ReachableControls()) {
    buttons.push_back(Json::Map{{"path", control.path}, {"label", control.label}});
  }
  return buttons;
}

// With no label visible this answers an empty list, not none, so the field is there in every
// state.
std::optional<Json> Texts(Driver&) {
  Json::List texts;
  for (const Label* label : VisibleLabels()) texts.push_back(label->PlainText());
  return texts;
}

std::optional<Json> Sounds(Driver& driver) {
  Json::List clips;
  for (const auto& playing : driver.Audio().Audible()) clips.push_back(playing.clip);
  return clips;
}

std::optional<Json> Scene(Driver&) { return Scenes::ActiveName(); }
std::optional<Json> Errors(Driver&) { return ToJson(Log::Errors()); }
std::optional<Json> Running(Driver& driver) { return driver.CurrentStage() == Driver::Stage::Running; }
std::optional<Json> WallClock(Driver&) { return DateTime::Now().Format("yyyy-MM-dd HH:mm:ss"); }

// State can be asked for before the launch and after the end, so each field it shows must cope
// with having no scene. A screenshot keeps the default and needs a running game.
const CommandEntry kState("state", State, CommandEntry::Needs::Nothing);
const CommandEntry kScreenshot("screenshot FILE", Screenshot);

// Fields without a third argument are part of every state answer. Those marked OnRequest are read
// only when something asks for them by name, through Driver::Field.
const FieldEntry kScene("scene", Scene);
const FieldEntry kButtons("buttons", Buttons);
const FieldEntry kTexts("texts", Texts);
const FieldEntry kErrors("errors", Errors);
const FieldEntry kSounds("sounds", Sounds, OnRequest);
const FieldEntry kRunning("running", Running, OnRequest);
const FieldEntry kClock("clock", WallClock, OnRequest);
// For counting the frames of a sequence, to kill it at each of them.
const FieldEntry kFrame(
    "frame", [](Driver&) -> std::optional<Json> { return Json(Time::FrameCount()); }, OnRequest);

}  // namespace
}  // namespace popcove::playtest
