// The commands that do what a player's fingers do.
#include <algorithm>
#include <functional>

#include "engine/app/input.h"

#include "engine/widgets/reachable.h"
#include "playtest/driver.h"

namespace popcove::playtest {
namespace {

// "Play" should find the button of that name, even where "Replay" comes first.
int Fit(const ReachableControl& control, const std::string& name) {
  if (control.label == name || control.path == name || control.path.ends_with("/" + name)) return 2;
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

// A button that leaves what is on the screen, or carries it to its end, and begins nothing new: no purchase, video or
// spin, and no other level or page.
bool LeadsOut(const ReachableControl& control) {
  static constexpr std::string_view kWays[] = {"Close", "Quit",  "Home",     "Yes",    "No",
                                               "Ok",    "OK",    "Continue", "Next",   "Back",
                                               "Exit",  "Claim", "Collect",  "Got it", "Great!"};
  std::string_view name = control.path.substr(control.path.rfind('/') + 1);
  return std::ranges::any_of(kWays, [&](std::string_view way) { return name == way || control.label == way; });
}

// The back key, and then the way out at that place among those that it leaves once what it opened has come up; then a
// while for it to lead somewhere. Each way is tried from the same moment in a run of its own, so the answer counts
// them.
Answer WayOut(Driver& driver, Arguments arguments) {
  constexpr double kLookAfter = 1;  // seconds, for a popup to spring in
  constexpr double kLeadTime = 3;
  std::optional<double> way = arguments.Number();
  if (!way || *way < 0 || *way > 1000 || !arguments.AtEnd()) return Answer::BadArguments();
  driver.Back();
  driver.RunSeconds(kLookAfter);
  std::vector<ReachableControl> ways = ReachableControls();
  std::erase_if(ways, std::not_fn(LeadsOut));
  Json::Map answer{{"ways", std::ssize(ways)}, {"way", Json()}};
  if (auto chosen = static_cast<std::size_t>(*way); chosen < ways.size()) {
    driver.Tap(ways[chosen].screenPoint);
    answer["way"] = ways[chosen].path;
  }
  driver.RunSeconds(kLeadTime);
  return {answer};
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
const CommandEntry kWayOut("way-out N", WayOut);

}  // namespace
}  // namespace popcove::playtest
