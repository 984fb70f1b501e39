// Saves at the stages a player passes through, and the way from wherever the game is to the map's current level.
#include <array>
#include <limits>

#include "data/records/db.h"
#include "engine/draw/camera.h"
#include "engine/ports/resource_files.h"
#include "engine/save/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/reachable.h"
#include "map/levels/map_node.h"
#include "playtest/driver.h"
#include "playtest/game/board_view.h"
#include "ui/popup/gui_manager.h"

namespace popcove::playtest {
namespace {

constexpr double kLongestWay = 300;  // seconds
constexpr double kStep = 0.5;
constexpr double kPopupPatience = 4;  // seconds
constexpr int kDragSteps = 6;
constexpr double kWaitForLives = 3600;
// Half way along the map.
constexpr double kMidMap = 0.5;
// The wins whose pieces can only be the Sun Temple's, and the one after them that brought the first piece of the
// next relic.
constexpr int kSunTempleLastLevel = 47;
constexpr std::string_view kSunTempleDrops =
    R"([{"type":500,"chipId":101,"_isFirst":true},{"type":500,"chipId":102,"_isFirst":true},)"
    R"({"type":500,"chipId":103,"_isFirst":true},{"type":500,"chipId":104,"_isFirst":true},)"
    R"({"type":500,"chipId":201,"_isFirst":true}])";

int MapLength() {
  std::optional<Json> nodes = Json::Parse(Port<ResourceFiles>().Read("Json/cf_mapNodeInfo.json").value_or(""));
  return nodes ? static_cast<int>(nodes->AsList().size()) : 0;
}

// Every level up to `last` won, with one to three stars and the map's rewards on the way taken.
void WinLevels(Driver& driver, int last, int next) {
  Json::Map levels;
  int stars = 0;
  for (int level = 1; level <= last; ++level) {
    int starCount = driver.Chance().Range(1, 4);
    stars += starCount;
    levels[Level::GetLevelKey(level)] = Json::Map{{"starCount", starCount}, {"isGetRewards", 1}, {"isBoxRewards", 1}};
  }
  Prefs::SetString("Level.levelInfoData", Json(levels).Dump());
  Prefs::SetInt("Other.maxLevel", next);
  Prefs::SetInt("Other.openLevel", next);
  Prefs::SetInt("User.items.Star", stars);
}

Answer Stage(Driver& driver, Arguments arguments) {
  if (driver.CurrentStage() != Driver::Stage::NotLaunched) return Answer::Failure("the game has already been launched");
  std::string stage = arguments.RestAsText();
  if (stage != "new" && stage != "guided" && stage != "relics" && stage != "midmap" && stage != "finished")
    return Answer::BadArguments();
  if (stage == "new") return {};
  if (Answer skipped = driver.Run("skip-guides"); !skipped.Ok()) return skipped;
  if (stage == "guided") return {};
  if (stage == "relics") {
    // Played and won in one sitting: the pieces that the wins dropped wait to be shown on the map.
    WinLevels(driver, kSunTempleLastLevel, kSunTempleLastLevel + 1);
    Prefs::SetString("Ancient.cacheReward", std::string(kSunTempleDrops));
    Prefs::SaveFrame();
    return {};
  }
  int length = MapLength();
  if (length < 2) return Answer::Failure("the map has no levels");
  if (stage == "midmap") {
    int last = static_cast<int>(length * kMidMap);
    WinLevels(driver, last, last + 1);
  } else {
    WinLevels(driver, length, length);
  }
  Prefs::SaveFrame();
  return {};
}

bool LivesRunOut() {
  return DB::User_ && DB::User_->getItem(MyItemType::Energy) <= 0 && !DB::User_->IsEnergyInfinite();
}

const ReachableControl* Find(const std::vector<ReachableControl>& controls, auto fits) {
  auto found = std::ranges::find_if(controls, fits);
  return found == controls.end() ? nullptr : &*found;
}

// What a player does to get on: start the level offered, close what is in the way, else decline.
const ReachableControl* WayPastPopups(const std::vector<ReachableControl>& controls) {
  for (std::string_view label : {"Play", "Great!", "Claim", "Collect", "OK", "Got it", "Continue", "Quit", "No"}) {
    if (auto* control = Find(controls, [&](const auto& one) { return one.label == label; })) return control;
  }
  return Find(controls, [](const auto& one) { return one.path.ends_with("/Close") || one.path.ends_with("/Next"); });
}

// The level that the map stands on, then the highest unlocked. The map keeps pages that are out of sight, so a level
// may have more than one node.
std::vector<const MapNode*> CurrentNodes() {
  std::vector<const MapNode*> nodes;
  for (int current : {DB::Other_->OpenLevel(), DB::Other_->MaxLevel()}) {
    for (const MapNode* node : Object::FindAllOfType<MapNode>()) {
      if (node->LevelId() == std::max(1, current)) nodes.push_back(node);
    }
  }
  return nodes;
}

// On the main screen: the map's current level, or the way back to the map.
const ReachableControl* WayToLevel(const std::vector<ReachableControl>& controls) {
  for (const MapNode* node : CurrentNodes()) {
    const std::string path = node->Self().Path();
    auto isNode = [&](const auto& one) { return one.path == path || one.path.starts_with(path + "/"); };
    if (auto* control = Find(controls, isNode)) return control;
  }
  return Find(controls, [](const auto& one) { return one.path.ends_with("/ButtonHome"); });
}

// Scrolls the map by a quarter of the screen towards the current level, as a finger does, judging by the numbers on
// the nodes in sight: the map's later levels lie above its earlier ones.
void DragTowardsCurrentLevel(Driver& driver, const std::vector<ReachableControl>& controls) {
  const int current = std::max(1, DB::Other_->OpenLevel());
  int lowest = std::numeric_limits<int>::max();
  for (const MapNode* node : Object::FindAllOfType<MapNode>()) {
    const std::string path = node->Self().Path();
    auto inSight = [&](const auto& one) { return one.path == path || one.path.starts_with(path + "/"); };
    if (Find(controls, inSight)) lowest = std::min(lowest, node->LevelId());
  }
  const Rect view = Camera::View();
  const Vec2 centre = view.At({0.5f, 0.5f});
  const float quarter = 0.25f * std::abs(view.At({0, 1}).y - view.At({0, 0}).y);
  const float down = lowest > current ? -quarter : quarter;
  driver.Press(centre);
  for (int step = 1; step <= kDragSteps; ++step) driver.Move(centre - Vec2{0, down * step / kDragSteps});
  driver.Release();
}

Answer ReachLevel(Driver& driver, Arguments arguments) {
  if (!arguments.AtEnd()) return Answer::BadArguments();
  std::string lastDeed = "nothing";
  double waitedOnPopup = 0;
  for (double spent = 0; spent < kLongestWay; spent += kStep) {
    if (driver.CurrentStage() != Driver::Stage::Running) return Answer::Failure("the game has ended");
    HideDeveloperPanel();
    std::vector<ReachableControl> controls = ReachableControls();
    if (IsInLevel()) {
      if (IsSettled()) return Answer::With("level", driver.Field("level"));
      // A level's tutorial points at the one thing to press, or explains itself in a popup. A popup's one button may
      // be no guide's: out of moves and gold, the offer of moves shows only Buy until its close button comes back, and
      // Buy opens the shop again. So a popup is closed if it can be, and its one button pressed only after a wait.
      const ReachableControl* control = nullptr;
      if (GUIManager::OpenPopups().empty()) {
        waitedOnPopup = 0;
      } else {
        control = WayPastPopups(controls);
        waitedOnPopup = control ? 0 : waitedOnPopup + kStep;
      }
      if (!control && controls.size() == 1 && (waitedOnPopup == 0 || waitedOnPopup > kPopupPatience)) {
        control = &controls[0];
        waitedOnPopup = 0;
      }
      if (control) {
        driver.Tap(control->screenPoint);
        lastDeed = "tap " + control->path;
      }
      driver.RunSeconds(kStep);
      continue;
    }
    if (LivesRunOut()) {
      driver.Services().StayAway(TimeSpan::Seconds(kWaitForLives));
      lastDeed = "waited for lives";
    }
    bool popups = !GUIManager::OpenPopups().empty();
    const ReachableControl* control = popups ? WayPastPopups(controls) : nullptr;
    if (!control && !popups && Scenes::ActiveName() == "main") {
      control = WayToLevel(controls);
      if (control && control->path.ends_with("/ButtonHome") && Object::Find("MainSceneMapLayer(Clone)")) {
        DragTowardsCurrentLevel(driver, controls);
        lastDeed = "drag the map";
        continue;
      }
    }
    // A guide's own words and hands.
    if (!control && !popups) control = WayPastPopups(controls);
    if (control) {
      driver.Tap(control->screenPoint);
      lastDeed = "tap " + control->path;
    } else if (!controls.empty() && driver.Chance().Range(0, 2) == 0) {
      // A choice that no back key gets out of, such as a box to open or a hole to dig in.
      const ReachableControl& any = controls[driver.Chance().Range(0, static_cast<int>(controls.size()))];
      driver.Tap(any.screenPoint);
      lastDeed = "tap " + any.path;
    } else {
      driver.Back();
      lastDeed = "back";
    }
    driver.RunSeconds(kStep);
  }
  return Answer::Failure("no level reached in {} s: in {} with popups {}, after {}; buttons {}", kLongestWay,
                         Scenes::ActiveName(), driver.Field("popups").Dump(), lastDeed, driver.Field("buttons").Dump());
}

// Real play in seeded rounds, as a player spends an afternoon: levels reached by taps and played to their end, a look
// around the screens and popups, the island and its slot machine. It ends early, and without fault, with the game.
Answer Tour(Driver& driver, Arguments arguments) {
  std::optional<double> rounds = arguments.Number();
  if (!rounds || *rounds < 1 || *rounds > 1e6 || !arguments.AtEnd()) return Answer::BadArguments();
  static constexpr std::array<std::string_view, 8> kRounds[] = {
      {"reach-level", "bot"},
      {"reach-level", "bot"},
      {"reach-level", "bot"},
      {"monkey 20"},
      {"reach-level", "back", "wait 1", "monkey 5"},
      {"tap ButtonIsland", "wait 2", "monkey 10"},
      {"tap ButtonIsland", "wait 2", "tap slotBtn", "wait 2", "tap Spin", "wait 3", "monkey 6"},
      {"tap ButtonLuck", "wait 1", "monkey 6"},
  };
  for (int round = 1; round <= *rounds && driver.CurrentStage() == Driver::Stage::Running; ++round) {
    const auto& steps = kRounds[driver.Chance().Range(0, static_cast<int>(std::size(kRounds)))];
    for (std::string_view step : steps) {
      if (step.empty() || driver.CurrentStage() != Driver::Stage::Running) break;
      Answer answer = driver.Run(step);
      if (driver.CurrentStage() == Driver::Stage::Killed) return {};
      // A button that is not on the screen is the player's slip; anything else is the game's.
      if (!answer.Ok() && !step.starts_with("tap ")) {
        return Answer::Failure("round {}, {}: {}", round, step, *answer.error);
      }
    }
  }
  return {};
}

const CommandEntry kTour("tour ROUNDS", Tour);
const CommandEntry kStage("stage new|guided|relics|midmap|finished", Stage, CommandEntry::Needs::Nothing);
const CommandEntry kReachLevel("reach-level", ReachLevel);

}  // namespace
}  // namespace popcove::playtest
