// Saves at the stages a player passes through, and the way from wherever the game is to the map's current level.
#include <array>
#include <limits>

#include "data/records/db.h"
#include "engine/app/time.h"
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

// What shows that the game has moved on: a timer's text may tick while nothing else can happen, so texts do not count.
Json Progress(Driver& driver, const std::vector<ReachableControl>& controls) {
  Json::List paths;
  for (const ReachableControl& control : controls) paths.push_back(control.path);
  return Json::List{Scenes::ActiveName(),           driver.Field("popups"), std::move(paths),
                    driver.Field("level"),          driver.Field("status"), DB::Other_ ? DB::Other_->MaxLevel() : 0,
                    driver.Field("Other.openLevel")};
}

// How a player gets on. A patient one looks every half second and lets a popup settle before pressing its only
// button; an impatient one presses whatever is known to lead on in the frame in which it can be reached, while a line
// is still typing or a panel springing in. A player who meets no way on for a while gives up, with a picture of where.
struct Way {
  bool impatient = false;
  std::string stallPicture;
};

class WayFinder {
 public:
  WayFinder(Driver& driver, Way way) : driver_(driver), way_(std::move(way)) {}

  Answer ToLevel() {
    const std::int64_t lookEvery = way_.impatient ? 1 : FramesIn(kStep);
    for (std::int64_t looked = 0; looked < FramesIn(kLongestWay); looked += lookEvery) {
      if (driver_.CurrentStage() != Driver::Stage::Running) return Answer::Failure("the game has ended");
      HideDeveloperPanel();
      const std::int64_t now = Time::FrameCount();
      // Finding what a finger can reach is most of the cost of a look, so each look finds it once.
      const std::vector<ReachableControl> controls = ReachableControls();
      if (Json progress = Progress(driver_, controls); progress != lastProgress_) {
        lastProgress_ = std::move(progress);
        stillSince_ = now;
      } else if (now - stillSince_ >= FramesIn(kStallTime)) {
        return Stalled();
      }
      if (IsInLevel() && IsSettled()) return Answer::With("level", driver_.Field("level"));
      // A press or a back key that is no known way on waits for the patient player's half second.
      bool mayFumble = !way_.impatient || now - lastDeedAt_ >= FramesIn(kStep);
      if (IsInLevel() ? StepInLevel(controls) : StepOutside(controls, mayFumble)) lastDeedAt_ = now;
      // A drag has run its own frames, and the map is looked at again at once.
      if (!std::exchange(dragged_, false)) driver_.RunFrames(lookEvery);
    }
    return Answer::Failure("no level reached in {} s: in {} with popups {}, after {}; buttons {}", kLongestWay,
                           Scenes::ActiveName(), driver_.Field("popups").Dump(), lastDeed_,
                           driver_.Field("buttons").Dump());
  }

 private:
  static constexpr double kStallTime = 30;  // seconds

  static std::int64_t FramesIn(double seconds) { return std::llround(seconds * Time::kFramesPerSecond); }

  void Press(const ReachableControl& control) {
    driver_.Tap(control.screenPoint);
    lastDeed_ = "tap " + control.path;
  }

  // A level's tutorial points at the one thing to press, or explains itself in a popup. A popup's one button may be no
  // guide's: out of moves and gold, the offer of moves shows only Buy until its close button comes back, and Buy opens
  // the shop again. So a popup is closed if it can be, and its one button pressed only after a wait.
  bool StepInLevel(const std::vector<ReachableControl>& controls) {
    const ReachableControl* control = nullptr;
    if (GUIManager::OpenPopups().empty()) {
      popupSince_.reset();
    } else {
      control = WayPastPopups(controls);
      if (control) popupSince_.reset();
      if (!control && !popupSince_) popupSince_ = Time::Now();
    }
    bool patienceOver = !popupSince_ || way_.impatient || Time::Now() - *popupSince_ > kPopupPatience;
    if (!control && controls.size() == 1 && patienceOver) {
      control = &controls[0];
      popupSince_.reset();
    }
    if (!control) return false;
    Press(*control);
    return true;
  }

  bool StepOutside(const std::vector<ReachableControl>& controls, bool mayFumble) {
    if (LivesRunOut()) {
      driver_.Services().StayAway(TimeSpan::Seconds(kWaitForLives));
      lastDeed_ = "waited for lives";
    }
    bool popups = !GUIManager::OpenPopups().empty();
    const ReachableControl* control = popups ? WayPastPopups(controls) : nullptr;
    if (!control && !popups && Scenes::ActiveName() == "main") {
      control = WayToLevel(controls);
      if (control && control->path.ends_with("/ButtonHome") && Object::Find("MainSceneMapLayer(Clone)")) {
        DragTowardsCurrentLevel(driver_, controls);
        lastDeed_ = "drag the map";
        dragged_ = true;
        return true;
      }
    }
    // A guide's own words and hands.
    if (!control && !popups) control = WayPastPopups(controls);
    if (control) {
      Press(*control);
      return true;
    }
    if (!mayFumble) return false;
    if (!controls.empty() && driver_.Chance().Range(0, 2) == 0) {
      // A choice that no back key gets out of, such as a box to open or a hole to dig in.
      Press(controls[driver_.Chance().Range(0, static_cast<int>(controls.size()))]);
    } else {
      driver_.Back();
      lastDeed_ = "back";
    }
    return true;
  }

  Answer Stalled() {
    std::string picture;
    if (!way_.stallPicture.empty()) {
      Answer shot = driver_.Run("screenshot " + way_.stallPicture);
      picture = shot.Ok() ? ", pictured in " + way_.stallPicture : ", and " + shot.error.value_or("no picture");
    }
    return Answer::Failure(
        "stalled: for {} s no reachable button moved the game on, in {} with popups {}, after {}{}; "
        "buttons {}",
        kStallTime, Scenes::ActiveName(), driver_.Field("popups").Dump(), lastDeed_, picture,
        driver_.Field("buttons").Dump());
  }

  Driver& driver_;
  Way way_;
  Json lastProgress_;
  std::int64_t stillSince_ = 0;
  std::int64_t lastDeedAt_ = std::numeric_limits<std::int64_t>::min() / 2;
  std::optional<double> popupSince_;
  bool dragged_ = false;
  std::string lastDeed_ = "nothing";
};

Answer ReachLevel(Driver& driver, Arguments arguments) {
  Way way;
  if (Arguments(arguments).Word() == "impatient") {
    arguments.Word();
    way.impatient = true;
  }
  way.stallPicture = arguments.RestAsText();
  return WayFinder(driver, way).ToLevel();
}

// A player's game by taps alone, from wherever it is to the win of level LAST: each level reached by `reach-level` and
// played by `bot` at the skill, a lost one tried again. After a win the way must lead to the next level, after a loss
// back to the same one. Levels that this player cannot win are no fault of the game: after so many losses in a row the
// journey ends there, and says so.
Answer Journey(Driver& driver, Arguments arguments) {
  constexpr int kMostTries = 15;
  std::optional<double> last = arguments.Number();
  std::optional<double> skill = arguments.Number();
  if (!last || *last < 1 || *last > 1e5 || !skill || *skill < 0 || *skill > 1) return Answer::BadArguments();
  const std::string reach = fmt::format("reach-level {}", arguments.RestAsText());
  const std::string play = fmt::format("bot {}", *skill);
  const int end = std::min(static_cast<int>(*last), MapLength());
  std::array<int, 4> winsByStars{};
  Json::List starsOfWins;
  int losses = 0;
  int tries = 0;
  int won = 0;
  std::optional<std::int64_t> expected;
  auto tally = [&] {
    return Json::Map{{"won", won},
                     {"losses", losses},
                     {"oneStar", winsByStars[1]},
                     {"twoStars", winsByStars[2]},
                     {"threeStars", winsByStars[3]},
                     {"stars", starsOfWins}};
  };
  auto failure = [&](const std::string& what) {
    return Answer::Failure("{} (won up to level {}, {} losses, stars {}/{}/{})", what, won, losses, winsByStars[1],
                           winsByStars[2], winsByStars[3]);
  };
  while (won < end) {
    Answer reached = driver.Run(reach);
    if (!reached.Ok()) return failure(fmt::format("reach-level after level {}: {}", won, *reached.error));
    std::int64_t level = reached.values.Get("level").AsInt();
    if (expected && level != *expected) {
      return failure(fmt::format("the way led to level {} where level {} was due", level, *expected));
    }
    Answer played = driver.Run(play);
    if (!played.Ok()) return failure(fmt::format("bot on level {}: {}", level, *played.error));
    if (played.values.Get("won").AsBool()) {
      int stars = static_cast<int>(std::clamp<std::int64_t>(driver.Field("stars").AsInt(), 0, 3));
      ++winsByStars[stars];
      starsOfWins.push_back(stars);
      won = std::max(won, static_cast<int>(level));
      expected = level + 1;
      tries = 0;
    } else {
      ++losses;
      expected = level;
      if (++tries >= kMostTries) {
        Json::Map answer = tally();
        answer["gaveUpAt"] = level;
        return {answer};
      }
    }
  }
  // The way on from the last level is checked too, unless the map ends there.
  if (won < MapLength()) {
    Answer reached = driver.Run(reach);
    if (!reached.Ok()) return failure(fmt::format("reach-level after level {}: {}", won, *reached.error));
    if (reached.values.Get("level").AsInt() != won + 1) {
      return failure(
          fmt::format("the way led to level {} where level {} was due", reached.values.Get("level").Dump(), won + 1));
    }
  }
  return {tally()};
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
const CommandEntry kJourney("journey LAST SKILL [impatient] [PICTURE]", Journey);
const CommandEntry kReachLevel("reach-level [impatient] [PICTURE]", ReachLevel);

}  // namespace
}  // namespace popcove::playtest
