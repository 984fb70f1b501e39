// The `way-out` command: what a player does who presses the back key in the middle of something, and leaves.
#include <algorithm>
#include <functional>

#include "engine/widgets/reachable.h"
#include "playtest/driver.h"

namespace popcove::playtest {
namespace {

constexpr double kLookAfter = 1;  // seconds, for a popup to spring in
constexpr double kLeadTime = 3;
constexpr std::size_t kDeepest = 4;

// A button that leaves what is on the screen, or carries it to its end, and begins nothing new: no purchase, video or
// spin, and no other level or page.
bool LeadsOut(const ReachableControl& control) {
  static constexpr std::string_view kWays[] = {"Close", "Quit",  "Home",     "Yes",    "No",    "Ok",
                                               "OK",    "Stay",  "Continue", "Resume", "Next",  "Back",
                                               "Exit",  "Claim", "Collect",  "Got it", "Great!"};
  // A view of the path itself, not of a copy of its end, which would be gone by the comparison.
  std::string_view path = control.path;
  std::string_view name = path.substr(path.rfind('/') + 1);
  return std::ranges::any_of(kWays, [&](std::string_view way) { return name == way || control.label == way; });
}

std::vector<ReachableControl> WaysOut() {
  std::vector<ReachableControl> ways = ReachableControls();
  std::erase_if(ways, std::not_fn(LeadsOut));
  return ways;
}

// Whether a popup has come up that was not open before, such as a question whether to leave: its buttons are a further
// choice.
bool HasOpened(const Json& before, const Json& after) {
  return std::ranges::any_of(after.AsList(), [&](const Json& name) {
    return std::ranges::count(after.AsList(), name) > std::ranges::count(before.AsList(), name);
  });
}

// The back key, then the way out at that place among those that it leaves once what it opened has come up, and the
// way at the next place among those of a popup that this opens, and so on. Then, unless that has ended the game, on to
// the map's current level, as a player who has left something goes on playing. Each way is tried from the same moment
// in a run of its own, so the answer counts the `ways` at each step, and the ways of a popup that the last one opened
// (`more`).
Answer WayOut(Driver& driver, Arguments arguments) {
  std::vector<std::size_t> path;
  while (std::optional<double> way = arguments.Number()) {
    if (*way < 0 || *way > 1000) return Answer::BadArguments();
    path.push_back(static_cast<std::size_t>(*way));
  }
  if (path.empty() || path.size() > kDeepest || !arguments.AtEnd()) return Answer::BadArguments();
  driver.Back();
  driver.RunSeconds(kLookAfter);
  Json::List counts;
  Json::List taken;
  std::size_t more = 0;
  for (std::size_t step = 0; step < path.size(); ++step) {
    std::vector<ReachableControl> ways = WaysOut();
    counts.push_back(std::ssize(ways));
    if (path[step] >= ways.size()) break;
    Json before = driver.Field("popups");
    driver.Tap(ways[path[step]].screenPoint);
    taken.push_back(ways[path[step]].path);
    driver.RunSeconds(kLookAfter);
    if (driver.CurrentStage() != Driver::Stage::Running || !HasOpened(before, driver.Field("popups"))) break;
    if (step + 1 == path.size()) more = WaysOut().size();
  }
  Json::Map answer{{"ways", counts}, {"taken", taken}, {"more", more}};
  driver.RunSeconds(kLeadTime);
  if (driver.CurrentStage() == Driver::Stage::Running) {
    Answer playedOn = driver.Run("reach-level");
    if (!playedOn.Ok()) return Answer::Failure("after the ways out {}: {}", Json(taken).Dump(), *playedOn.error);
    answer["level"] = playedOn.values.Get("level");
  }
  return {answer};
}

const CommandEntry kWayOut("way-out N...", WayOut);

}  // namespace
}  // namespace popcove::playtest
