/*
 * Carries out command lines against the game and moves it on frame by frame. A line goes through
 * Run and Dispatch to a command in the catalog, which calls back into the driver's gestures; these
 * post input and then run frames, since the game sees input only when a frame runs. RunFrames is
 * where every frame passes, and it decides there whether the game quits or is killed. The stage
 * guards it all: it leaves NotLaunched once and never returns to Running after an end. Analytics
 * events and expected errors gather in the driver until a command or check asks for them.
 */
#include "playtest/driver.h"

#include <fstream>

#include "engine/app/app.h"
#include "engine/app/input.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/draw/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace popcove::playtest {
namespace {

constexpr int kHeldFrames = 2;
// As it is not zero, the xor always gives chance_ a different seed from the game's, and the same
// one whenever the run is repeated.
constexpr std::uint64_t kOwnChanceSalt = 0x9e3779b97f4a7c15;

// Rounds to the nearest frame, so a span below half a frame runs none.
std::int64_t FramesIn(double seconds) { return std::llround(seconds * Time::kFramesPerSecond); }

Answer Misuse(std::string error) { return {.error = std::move(error), .isMisuse = true}; }

}  // namespace

Driver::Driver(const Options& options)
    : dataFolder_(options.dataFolder), seed_(options.seed), chance_(options.seed ^ kOwnChanceSalt) {
  Log::Enabled(false);
  if (options.log) Log::Force();
  Random::Seed(options.seed);
  if (options.screen) Screen::Size(*options.screen);
  if (!options.overlay.empty()) resources_.Overlay(options.overlay);
  // The ports are handed the addresses of members, so the driver must stay where it was built.
  Plug<ResourceFiles>(&resources_);
  Plug<AudioOutput>(&audio_);
  display_.emplace();
  if (options.dataFolder.empty()) {
    services_.emplace();
  } else {
    services_.emplace(options.dataFolder);
  }
  if (options.clock) services_->clock.Now(*options.clock);
  if (options.uptime) services_->clock.RunTime(*options.uptime);
}

// The body runs before any member is destroyed, so the shutdown still finds the ports and services
// alive.
Driver::~Driver() { Quit(); }

Answer Driver::Run(std::string_view line) {
  Answer answer = Dispatch(line);
  // Only the command that met the failure fails, so that a scenario can expect it with `not` and carry on.
  if (App::Failure() && !std::exchange(failureReported_, true)) return Answer::Failure("{}", *App::Failure());
  // A command that answers without values leaves the earlier ones in place, so "answer.KEY" can be
  // read several commands later.
  if (!answer.values.empty()) lastValues_ = answer.values;
  return answer;
}

Answer Driver::Dispatch(std::string_view line) {
  Arguments arguments(line);
  std::string name = arguments.Word().value_or("");
  const CommandEntry* command = Catalog<CommandEntry>::Find(name);
  if (!command) return Misuse("unknown command: " + name);
  if (command->needs == CommandEntry::Needs::RunningGame && stage_ != Stage::Running) {
    return Misuse(stage_ == Stage::NotLaunched ? "the game has not been launched" : "the game has ended");
  }
  Answer answer = command->run(*this, arguments);
  // The empty error is the mark that BadArguments leaves, and the usage replaces it here. A
  // command that fails for another reason must therefore give a text that is not empty.
  return answer.error == "" ? Misuse("usage: " + command->usage) : answer;
}

Answer Driver::Launch(const std::string& scene) {
  if (stage_ != Stage::NotLaunched) return Answer::Failure("the game has already been launched");
  // Set before anything is loaded, because RunFrames does nothing at any other stage and a launch
  // entry may run frames. It stays set if the scene fails to load, so a second launch is refused
  // even then.
  stage_ = Stage::Running;
  if (const LaunchEntry* entry = Catalog<LaunchEntry>::Find(scene)) {
    entry->launch(*this);
  } else {
    Scenes::Load(scene);
  }
  RunFrames();
  return Scenes::ActiveName() == scene ? Answer{} : Answer::Failure("the scene \"{}\" did not load", scene);
}

void Driver::OverlayFile(const std::string& path, const std::string& text) {
  // The folder is made and laid over the resources on the first call only. Later files go into the
  // same one, and a file with the same path is overwritten.
  if (!scratch_) resources_.Overlay(scratch_.emplace().Path());
  std::filesystem::path file = std::filesystem::path(scratch_->Path()) / path;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the file is complete when the
  // method returns.
  std::ofstream(file) << text;
}

void Driver::Quit() {
  // The stage changes before the shutdown, so a second call, even one made from within it, returns
  // here and the game shuts down only once.
  if (stage_ == Stage::Quit || stage_ == Stage::Killed) return;
  stage_ = Stage::Quit;
  App::Shutdown();
}

void Driver::Kill() {
  // Runs while the stage is still unchanged, so the hook sees the game as running. Afterwards the
  // destructor's Quit returns early, and App::Shutdown is not called.
  if (atKill) atKill();
  stage_ = Stage::Killed;
}

void Driver::RunFrames(std::int64_t count) {
  for (; count > 0 && stage_ == Stage::Running; --count) {
    aroundFrame ? aroundFrame(App::Frame) : App::Frame();
    // Has to come between the frame and the test for quitting, or the request would end the game
    // before it is cancelled.
    if (declinesToQuit_) App::CancelQuit();
    if (App::IsQuitting()) Quit();
    // KillAfterFrames(3) counts 2, 1, 0 and kills after the third frame; 0 kills after the next
    // one. The stage is tested again because the game may have quit in this same frame. The count
    // is cleared first so that it cannot fire again from within atKill.
    if (framesToKill_ && --*framesToKill_ <= 0 && stage_ == Stage::Running) {
      framesToKill_.reset();
      Kill();
    }
  }
}

void Driver::RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested once more than frames are run: with two frames left it is test, frame,
  // test, frame, test, and only then false. With 0 seconds a condition that already holds still
  // succeeds.
  for (std::int64_t framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
    if (framesLeft <= 0 || stage_ != Stage::Running) return false;
    RunFrames();
  }
  return true;
}

void Driver::Press(Vec2 point) {
  // Kept in screen units, so that Release lets go at the same place on the screen even if the
  // camera has moved since.
  pointer_ = Camera::WorldToScreen(point);
  Input::Post(PointerInput{PointerInput::Phase::Press, pointer_});
  RunFrames();
}

void Driver::Move(Vec2 point) {
  pointer_ = Camera::WorldToScreen(point);
  Input::Post(PointerInput{PointerInput::Phase::Move, pointer_});
  RunFrames();
}

void Driver::Release() {
  Input::Post(PointerInput{PointerInput::Phase::Release, pointer_});
  RunFrames();
}

void Driver::Shoot(Vec2 point) {
  Press(point);
  // With the frames of the press and the release, a shot takes four frames.
  RunFrames(kHeldFrames);
  Release();
}

void Driver::Tap(Vec2 screenPoint) {
  // Press expects world units and converts them back with the same camera, as no frame runs in
  // between.
  Press(Camera::ScreenToWorld(screenPoint));
  Release();
}

void Driver::Back() {
  Input::Post(KeyInput{Key::Back});
  RunFrames();
}

Json Driver::Field(std::string_view name) {
  constexpr std::string_view kAnswerPrefix = "answer.";
  if (name.starts_with(kAnswerPrefix)) return lastValues_.Get(name.substr(kAnswerPrefix.size()));
  const FieldEntry* field = Catalog<FieldEntry>::Find(name);
  // A member of a field that is an object, as in "holdings.stars".
  std::size_t dot = name.find('.');
  // For "holdings.stars" there is no field of that full name, so "holdings" is read and "stars"
  // looked up in it. A field with the full name wins over this.
  const FieldEntry* whole = field || dot == name.npos ? nullptr : Catalog<FieldEntry>::Find(name.substr(0, dot));
  if (whole) {
    std::optional<Json> value = whole->read(*this);
    return value && value->IsMap() ? (*value)[name.substr(dot + 1)] : Json();
  }
  std::optional<Json> value = field ? field->read(*this) : std::nullopt;
  // A field that answers none falls through to the preference of the same name, unlike a member of
  // a field, which gives null.
  return value ? *value : PreferenceAsJson(name);
}

Answer Driver::CheckInvariants() {
  // Called for its effect: watching invariants must see the latest events before they are checked.
  // The first fault found is the answer, and the rest are not looked at.
  Events();
  for (const auto& [name, invariant] : Catalog<InvariantEntry>::All()) {
    if (auto fault = invariant.check(*this)) return Answer::Failure("invariant \"{}\": {}", name, *fault);
  }
  return {};
}

std::vector<platform::AnalyticsEvent>& Driver::Events() {
  // Events move from the services into the driver's list, so each is watched once however often
  // this is called. They stay in the list until a command empties it.
  for (platform::AnalyticsEvent& event : services_->TakeEvents()) {
    for (const auto& [name, invariant] : Catalog<InvariantEntry>::All()) {
      if (invariant.watch && event.service == "product") invariant.watch(event.name, event.properties);
    }
    events_.push_back(std::move(event));
  }
  return events_;
}

bool Driver::ExpectError(const std::string& text) {
  expectedErrors_.push_back(text);
  return std::ranges::any_of(Log::Errors(), [&](const std::string& error) { return error.find(text) != error.npos; });
}

std::vector<std::string> Driver::UnexpectedErrors() const {
  // Works on a copy, so the log keeps its errors and one that is expected later can still be
  // found.
  std::vector<std::string> errors = Log::Errors();
  for (const std::string& text : expectedErrors_) {
    std::erase_if(errors, [&](const std::string& error) { return error.find(text) != error.npos; });
  }
  return errors;
}

Json PreferenceAsJson(std::string_view key) {
  std::optional<Prefs::Value> stored = Prefs::Get(key);
  return stored ? std::visit([](const auto& value) { return Json(value); }, *stored) : Json();
}

void HideDeveloperPanel() {
  if (Object* panel = Object::Find("GUIAdmin")) panel->Active(false);
}

}  // namespace popcove::playtest
