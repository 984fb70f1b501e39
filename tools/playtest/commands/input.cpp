// The commands that do what a player's fingers do.
#include "engine/app/input.h"

#include "engine/widgets/reachable.h"
#include "playtest/driver.h"

namespace popcove::playtest {
namespace {

// What a player reads comes before what a button is called: on a won level's panel that offers gold for a video, the
// green button called Next shows the gold, and "Next" is the blue one's label. A whole path names one button, and
// "Play" should find the button of that name, even where "Replay" comes first.
int Fit(const ReachableControl& control, const std::string& name) {
  if (control.path == name) return 4;
  if (control.label == name) return 3;
  if (control.path.ends_with("/" + name)) return 2;
  return control.path.ends_with(name) ? 1 : 0;
}

Answer Tap(Driver& driver, Arguments arguments) {
  std::string name = arguments.RestAsText();
  if (name.empty()) return Answer::BadArguments();
  std::vector<ReachableControl> controls = ReachableControls();
  auto best = std::ranges::max_element(controls, {}, [&name](const auto& control) { return Fit(control, name); });
  if (best == controls.end() || Fit(*best, name) == 0) {
    return Answer::Failure("no reachable button \"{}\" among {}", name, driver.Field("buttons").Dump());
  }
  driver.Tap(best->screenPoint);
  return {};
}

template <void (Driver::*kGesture)(Vec2)>
Answer AtPoint(Driver& driver, Arguments arguments) {
  // Far beyond any screen, and far within what a float holds.
  constexpr double kFarthest = 1e6;
  std::optional<double> x = arguments.Number();
  std::optional<double> y = arguments.Number();
  if (!x || !y || !arguments.AtEnd() || std::hypot(*x, *y) > kFarthest) return Answer::BadArguments();
  (driver.*kGesture)({*x, *y});
  return {};
}

template <void (Driver::*kGesture)()>
Answer Plain(Driver& driver, Arguments arguments) {
  if (!arguments.AtEnd()) return Answer::BadArguments();
  (driver.*kGesture)();
  return {};
}

Answer Type(Driver& driver, Arguments arguments) {
  if (arguments.AtEnd()) return Answer::BadArguments();
  Input::Post(TextInput{arguments.RestAsText()});
  driver.RunFrames();
  return {};
}

const CommandEntry kTap("tap NAME", Tap);
const CommandEntry kPress("press X Y", AtPoint<&Driver::Press>);
const CommandEntry kMove("move X Y", AtPoint<&Driver::Move>);
const CommandEntry kShoot("shoot X Y", AtPoint<&Driver::Shoot>);
const CommandEntry kRelease("release", Plain<&Driver::Release>);
const CommandEntry kBack("back", Plain<&Driver::Back>);
const CommandEntry kType("type TEXT", Type);

}  // namespace
}  // namespace popcove::playtest
