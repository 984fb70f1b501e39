// A player who does anything, in any order and without waiting for it to finish.
#include <numeric>

#include "engine/draw/camera.h"
#include "engine/widgets/reachable.h"
#include "playtest/driver.h"

namespace popcove::playtest {
namespace {

// Monkey counts its actions in an int, and this limit keeps the counter far from overflowing.
constexpr int kMostActions = 10'000'000;
constexpr int kDragFrames = 6;
constexpr int kLongestHesitation = 20;  // frames
constexpr float kLongestIdle = 3;
constexpr double kAbsences[] = {2, 90, 1800, 4 * 3600, 26 * 3600};
// Where shots are aimed, as fractions of the view.
constexpr Rect kAboveTheLauncher{{0, 0.35f}, {1, 0.85f}};

// The point is in world units: two fractions are drawn, placed within partOfView and then within
// what the camera shows at this moment.
Vec2 PointIn(Driver& driver, const Rect& partOfView = {{0, 0}, {1, 1}}) {
  float x = driver.Chance().Between(0, 1);
  float y = driver.Chance().Between(0, 1);
  return Camera::View().At(partOfView.At({x, y}));
}

// The list must not be empty. The result is a reference into it, so the list has to outlive its
// use.
template <class List>
const auto& Pick(Driver& driver, const List& list) {
  return list[driver.Chance().Range(0, static_cast<int>(std::size(list)))];
}

// Each action answers what it did, for the report of a failure.

std::string TapAnywhere(Driver& driver) {
  Vec2 point = PointIn(driver);
  // Driver::Tap takes a screen point while the other gestures take world points, hence the
  // conversion. The report keeps world units.
  driver.Tap(Camera::WorldToScreen(point));
  return fmt::format("tap at {:.2f} {:.2f}", point.x, point.y);
}

std::string TapButton(Driver& driver) {
  std::vector<ReachableControl> controls = ReachableControls();
  if (controls.empty()) return TapAnywhere(driver);
  const ReachableControl& control = Pick(driver, controls);
  driver.Tap(control.screenPoint);
  // The controls were copied into a local list before the tap, so the path can still be read if
  // the tap has closed the panel.
  return "tap " + control.path;
}

std::string Drag(Driver& driver) {
  Vec2 from = PointIn(driver);
  Vec2 to = PointIn(driver);
  driver.Press(from);
  // Starting at 1 makes the steps 1/6, 2/6 and so on up to 6/6, so the last move ends exactly on
  // the target, where Release then lets go. The 1.0f makes it a float division; with integers each
  // step before the last would be 0.
  for (int frame = 1; frame <= kDragFrames; ++frame) driver.Move(Lerp(from, to, 1.0f * frame / kDragFrames));
  driver.Release();
  return fmt::format("drag from {:.2f} {:.2f} to {:.2f} {:.2f}", from.x, from.y, to.x, to.y);
}

std::string Shoot(Driver& driver) {
  Vec2 point = PointIn(driver, kAboveTheLauncher);
  driver.Shoot(point);
  return fmt::format("shoot {:.2f} {:.2f}", point.x, point.y);
}

std::string Back(Driver& driver) {
  driver.Back();
  return "back";
}

std::string Idle(Driver& driver) {
  float seconds = driver.Chance().Between(0, kLongestIdle);
  driver.RunSeconds(seconds);
  return fmt::format("wait {:.2f}", seconds);
}

std::string StayAway(Driver& driver) {
  double seconds = Pick(driver, kAbsences);
  // No frame runs here. The game first notices the absence in the frames that Act runs after every
  // action.
  driver.Services().StayAway(TimeSpan::Seconds(seconds));
  return fmt::format("pause {}", seconds);
}

// Ads and the store that answer well, badly or not at all, from one moment to the next.
std::string Unsettle(Driver& driver) {
  using platform::AdScript;
  constexpr std::pair<AdScript, const char*> kAds[] = {
      {AdScript::Ok, "ok"}, {AdScript::Skip, "skip"}, {AdScript::None, "none"}, {AdScript::Fail, "fail"}};
  constexpr std::pair<PurchaseOutcome, const char*> kStore[] = {
      {PurchaseOutcome::Confirmed, "ok"}, {PurchaseOutcome::Cancelled, "cancel"}, {PurchaseOutcome::Failed, "fail"}};
  const auto& ads = Pick(driver, kAds);
  const auto& store = Pick(driver, kStore);
  driver.Services().views.ads = ads.first;
  driver.Services().views.store = store.first;
  // What the store refuses is logged as a failed purchase, and that is no fault of the game.
  if (store.first != PurchaseOutcome::Confirmed) driver.ExpectError("buyResult Purchase Failed");
  return fmt::format("ads {}, store {}", ads.second, store.second);
}

struct Habit {
  int weight;
  std::string (*act)(Driver&);
};

// The weights are relative and need not add up to 100. They come to 102 now, so a button is tapped
// in 40 of 102 actions on average.
constexpr Habit kHabits[] = {{40, TapButton}, {8, TapAnywhere}, {8, Drag},     {20, Shoot},
                             {6, Back},       {16, Idle},       {2, StayAway}, {2, Unsettle}};

std::string Act(Driver& driver) {
  HideDeveloperPanel();
  int total = std::accumulate(std::begin(kHabits), std::end(kHabits), 0,
                              [](int sum, const Habit& habit) { return sum + habit.weight; });
  const Habit* habit = kHabits;
  // Takes each weight off the roll until the rest falls within a habit's own. A roll of 50 leaves
  // 10 after TapButton and 2 after TapAnywhere, which is below 8, so it is a Drag. The roll stays
  // below the total, so the walk cannot pass the end of the table.
  for (int roll = driver.Chance().Range(0, total); roll >= habit->weight; ++habit) roll -= habit->weight;
  std::string deed = habit->act(driver);
  driver.RunFrames(driver.Chance().Range(1, kLongestHesitation));
  return deed;
}

Answer Monkey(Driver& driver, Arguments arguments) {
  std::optional<double> count = arguments.Number();
  if (!count || *count < 0 || *count > kMostActions || !arguments.AtEnd()) return Answer::BadArguments();
  // Going back may make the game ask to quit, which would end the run early. There is no return
  // between here and the reset below, so later commands find quitting allowed again.
  driver.DeclineToQuit(true);
  Answer answer;
  // A count of 0 succeeds at once, and 2.5 gives two actions. The stage is looked at before each
  // action because a pending kill can still end the game, and that ends the loop without a
  // failure.
  for (int action = 1; action <= *count && answer.Ok() && driver.CurrentStage() == Driver::Stage::Running; ++action) {
    std::string deed = Act(driver);
    // Logged before the check, so that the log names the action even if the check does not return.
    Log::Info("monkey {}: {}", action, deed);
    answer = driver.CheckInvariants();
    if (!answer.Ok()) answer = Answer::Failure("after action {} ({}): {}", action, deed, *answer.error);
  }
  driver.DeclineToQuit(false);
  return answer;
}

const CommandEntry kMonkey("monkey N", Monkey);

}  // namespace
}  // namespace popcove::playtest
