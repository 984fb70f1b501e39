// The guide tables against the game they guide: each step's type, text, picture and node must be there when it runs.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

#include "core/media/res_manager.h"
#include "engine/draw/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "homeland/relics/relic_button_guide.h"
#include "support/play_test.h"
#include "ui/panels/start_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

using Json = nlohmann::ordered_json;

const std::set<std::string> kStepTypes{"finger",     "finger_round", "Img",    "dialog",
                                       "startpanel", "closepanel",   "ImgEnd", "cutscenes"};
const std::set<std::string> kHandSteps{"finger", "finger_round"};
const std::set<std::string> kPictureSteps{"Img", "ImgEnd"};
constexpr int kFirstLevelOffTheMap = 2;  // levels 2 to 5 follow one another without the map
constexpr int kLastLevelOffTheMap = 5;
constexpr int kRelicUnlockLevel = 20;

Json Table(const std::string& name) {
  std::optional<std::string> text = ResManager::getResourceTxt("Json/" + name);
  EXPECT_TRUE(text) << name;
  return text ? Json::parse(*text) : Json::array();
}

// A table's steps by process, in table order.
std::map<int, std::vector<Json>> StepsByProcess(const Json& steps) {
  std::map<int, std::vector<Json>> processes;
  for (const Json& step : steps) processes[step["processid"].get<int>()].push_back(step);
  return processes;
}

std::string Describe(const Json& step) { return "step " + std::to_string(step.value("processDetailid", 0)); }

struct GuideTablesTest : PlayTest {
  // Skipping the guides would hide the levels' tutorials from the test as well.
  GuideTablesTest() : PlayTest({}, Guides::Shown) {}

  void SetUp() override {
    Play("launch start");
    for (const Json& row : Table("DialogData")) blocks[row["blockid"].get<int>()].push_back(row);
  }

  // What every step must have, whichever runner runs it.
  void CheckStep(const Json& step) {
    SCOPED_TRACE(Describe(step));
    const std::string type = step["type"];
    EXPECT_TRUE(kStepTypes.contains(type)) << type;
    const int block = step.value("valueInt", 0);
    if (type == "dialog") {
      EXPECT_TRUE(blocks.contains(block)) << "a dialog without lines shows an empty bubble, block " << block;
    }
    if (kHandSteps.contains(type) && block > 0) {
      ASSERT_TRUE(blocks.contains(block)) << "block " << block;
      EXPECT_EQ(blocks[block].size(), 1u) << "a tip is one line, block " << block;
    }
    if (type == "cutscenes") {
      ASSERT_TRUE(blocks.contains(block)) << "block " << block;
      EXPECT_TRUE(Sprite::Find("CutScene/" + blocks[block].front()["name"].get<std::string>()));
    }
    if (kPictureSteps.contains(type)) {
      EXPECT_TRUE(Template("Prefabs/Tutorial/" + step["valueStr"].get<std::string>()).Exists()) << step["valueStr"];
    }
    if (kHandSteps.contains(type)) {
      EXPECT_FALSE(step.value("valueStr", "").empty());
    }
  }

  // A chain of steps joined by `runnext` must let go of the screen at its end, or the back key and the queued popups
  // stay held for good.
  static void CheckChainsEnd(const std::map<int, std::vector<Json>>& processes) {
    ASSERT_FALSE(processes.empty());
    EXPECT_FALSE(processes.rbegin()->second.back()["runnext"].get<bool>()) << "the last step of the guide";
    for (const auto& [id, steps] : processes) {
      SCOPED_TRACE("process " + std::to_string(id));
      ASSERT_FALSE(steps.empty());
      // A step that only `runnext` can reach must have one before it.
      EXPECT_TRUE(steps.front().contains("condition")) << "nothing would ever start it";
    }
  }

  std::map<int, std::vector<Json>> blocks;
};

TEST_F(GuideTablesTest, EveryStepHasItsTypeTextAndPicture) {
  for (const char* table : {"ProcessDetail", "TutorialData", "TutorialAncientData"}) {
    SCOPED_TRACE(table);
    for (const Json& step : Table(table)) CheckStep(step);
  }
  // The first relic piece's guide points at the relic button with a tip of its own.
  EXPECT_EQ(blocks[RelicButtonGuide::kDialogBlock].size(), 1u) << "a tip is one line";
  for (const auto& [block, rows] : blocks) {
    for (const Json& row : rows) {
      const std::string image = row.value("image", "");
      if (!image.empty()) {
        EXPECT_TRUE(Sprite::Find(image)) << "block " << block << ": " << image;
      }
    }
  }
}

TEST_F(GuideTablesTest, TheMainGuideIsOneUnbrokenChain) {
  const Json processes = Table("Process");
  const auto steps = StepsByProcess(Table("ProcessDetail"));
  std::vector<int> ids;
  for (const Json& process : processes) ids.push_back(process["processid"].get<int>());
  ASSERT_FALSE(ids.empty());
  // The runner moves from one id to the next: a gap ends the guide there, and a twin is never reached.
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], static_cast<int>(i) + 1);
  for (int id : ids) EXPECT_TRUE(steps.contains(id)) << "process " << id << " has no steps";
  for (const auto& [id, _] : steps) EXPECT_NE(std::ranges::find(ids, id), ids.end()) << "steps of no process " << id;
  CheckChainsEnd(steps);

  // A restart in the middle of the gold guide pays level 5's gold back, which only a guide that starts again from its
  // first step may do.
  auto gold = std::ranges::find_if(processes, [](const Json& process) { return process["name"] == "gold"; });
  ASSERT_NE(gold, processes.end());
  EXPECT_EQ((*gold)["type"].get<int>(), 1);
  const std::vector<Json>& goldSteps = steps.at((*gold)["processid"].get<int>());
  EXPECT_GE(goldSteps.size(), 2u);
  // Start-up gives the gold back only while the guide has not passed its hand, the step whose tap pays.
  auto hand = std::ranges::find_if(goldSteps, [](const Json& step) { return step["type"] == "finger"; });
  ASSERT_NE(hand, goldSteps.end());
  EXPECT_TRUE((*hand)["valueStr"].get<std::string>().ends_with("elementNodes/5/MapElement(Clone)")) << Describe(*hand);

  for (const auto& [id, chain] : steps) {
    for (const Json& step : chain) {
      if (step.value("condition", "") != "map") continue;
      const int level = step["value"].get<int>();
      EXPECT_FALSE(level >= kFirstLevelOffTheMap && level <= kLastLevelOffTheMap)
          << Describe(step) << " waits for a map that level " << level << " never shows";
    }
  }
}

TEST_F(GuideTablesTest, TheRelicGuideHasItsThreeProcesses) {
  const auto steps = StepsByProcess(Table("TutorialAncientData"));
  // The relic map's entrance shows only once the relic guide is past its third process.
  EXPECT_GE(steps.size(), 3u);
  CheckChainsEnd(steps);
}

TEST_F(GuideTablesTest, ALevelTutorialBelongsToARealLevel) {
  for (const auto& [level, chain] : StepsByProcess(Table("TutorialData"))) {
    EXPECT_TRUE(ResManager::getResourceTxt("Levels/" + std::to_string(level)).has_value()) << level;
    EXPECT_FALSE(chain.back()["runnext"].get<bool>()) << "level " << level;
    for (const Json& step : chain) {
      EXPECT_NE(step["type"], "ImgEnd") << "not a level's step";
      EXPECT_NE(step["type"], "cutscenes") << "not a level's step";
    }
  }
}

// Each hand must find its node in the screen that its guide runs on, with what the steps before it have opened.
struct GuideNodesTest : PlayTest {
  // The main screen with every level below `level` won with three stars, and the day's bonus taken.
  void OpenMainScreen(int level) {
    std::string levels;
    for (int i = 1; i < level; ++i) {
      levels += (levels.empty() ? "" : ", ") + fmt::format(R"(\"l{}\": {{\"starCount\": 3, \"isBoxRewards\": 1}})", i);
    }
    Play(fmt::format("set Other.maxLevel {0}\nset Other.openLevel {0}", level));
    Play(fmt::format("set Level.levelInfoData \"{{{}}}\"", levels));
    Play("set Other.signInReceived 1\nset Other.signInTime \"2099/01/01 00:00:00\"");
    Play("launch main\nwait 3");
  }

  // What the taps have opened, so that the next guide starts from the bare screen.
  void CloseEverything() {
    for (int tries = 0; tries < 5 && !GUIManager::popIsEmpty(); ++tries) Play("back\nwait 1");
    EXPECT_TRUE(GUIManager::popIsEmpty());
  }

  // Does what a step leaves on screen for the next one.
  void Perform(const Json& step) {
    const std::string type = step["type"];
    if (type == "startpanel") GUIManager::addPop<StartPanel>().show(step["valueInt"].get<int>(), true);
    if (type == "finger") Play("tap " + step["valueStr"].get<std::string>());
    Play("wait 1");
  }

  // Answers how many hands it looked for.
  int ExpectNodes(const std::vector<Json>& chain) {
    int hands = 0;
    for (const Json& step : chain) {
      if (step["type"] == "finger") {
        ++hands;
        Object* canvas = Object::Find("Canvas");
        Object* node = canvas ? canvas->FindChild(step["valueStr"].get<std::string>()) : nullptr;
        EXPECT_TRUE(node && node->ActiveInHierarchy()) << Describe(step) << ": " << step["valueStr"];
        if (!node) return hands;
      }
      Perform(step);
    }
    return hands;
  }
};

// The open levels at which the main guide's hands appear; each is a launch of its own.
const int kLevelsWithHands[] = {1, 6, 20};

// The first step of each process of the main guide that points at something.
std::vector<std::vector<Json>> HandChains() {
  std::vector<std::vector<Json>> chains;
  for (auto& [id, chain] : StepsByProcess(Table("ProcessDetail"))) {
    if (std::ranges::any_of(chain, [](const Json& step) { return step["type"] == "finger"; })) chains.push_back(chain);
  }
  return chains;
}

TEST_F(GuideTablesTest, EveryHandOfTheMainGuideIsLookedFor) {
  for (const std::vector<Json>& chain : HandChains()) {
    SCOPED_TRACE(Describe(chain.front()));
    ASSERT_EQ(chain.front().value("condition", ""), "map") << "a hand needs the main screen";
    EXPECT_NE(std::ranges::find(kLevelsWithHands, chain.front()["value"].get<int>()), std::end(kLevelsWithHands));
  }
}

struct MainGuideNodesTest : GuideNodesTest, testing::WithParamInterface<int> {};

TEST_P(MainGuideNodesTest, EveryHandFindsItsNode) {
  OpenMainScreen(GetParam());
  int hands = 0;
  for (const std::vector<Json>& chain : HandChains()) {
    if (chain.front()["value"].get<int>() == GetParam()) hands += ExpectNodes(chain);
  }
  EXPECT_EQ(hands, 1) << "the guide points once at this level";
}

INSTANTIATE_TEST_SUITE_P(Levels, MainGuideNodesTest, testing::ValuesIn(kLevelsWithHands));

// The levels whose tutorials point at something; each is a launch of its own.
const int kLevelTutorialsWithHands[] = {5, 7, 9, 13};

TEST_F(GuideTablesTest, EveryHandOfTheLevelsIsLookedFor) {
  std::vector<int> levels;
  for (const auto& [level, chain] : StepsByProcess(Table("TutorialData"))) {
    if (std::ranges::any_of(chain, [](const Json& step) { return kHandSteps.contains(step["type"]); })) {
      levels.push_back(level);
    }
  }
  EXPECT_THAT(levels, testing::ElementsAreArray(kLevelTutorialsWithHands));
}

// In a level a hand's path starts at the menu canvas, and a spotlight's at the level's own.
struct LevelGuideNodesTest : PlayTest, testing::WithParamInterface<int> {
  LevelGuideNodesTest() : PlayTest({}, Guides::Shown) {}
};

TEST_P(LevelGuideNodesTest, EveryHandFindsItsNode) {
  // The level's tutorial holds the shots, so the board never counts as settled while its hand is up.
  Play(fmt::format("set Other.maxLevel {0}\nset Other.openLevel {0}\nlaunch game\nuntil status \"Playing\"\nwait 1",
                   GetParam()));
  const auto tutorials = StepsByProcess(Table("TutorialData"));
  ASSERT_TRUE(tutorials.contains(GetParam()));
  for (const Json& step : tutorials.at(GetParam())) {
    if (!kHandSteps.contains(step["type"])) continue;
    Object* canvas = Object::Find(step["type"] == "finger" ? "CanvasMenu" : "CanvasMoves");
    ASSERT_NE(canvas, nullptr);
    Object* node = canvas->FindChild(step["valueStr"].get<std::string>());
    EXPECT_TRUE(node && node->ActiveInHierarchy()) << Describe(step) << ": " << step["valueStr"];
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelGuideNodesTest, testing::ValuesIn(kLevelTutorialsWithHands));

TEST_F(GuideNodesTest, EveryHandOfTheRelicGuideFindsItsNode) {
  OpenMainScreen(kRelicUnlockLevel + 1);
  for (const auto& [id, chain] : StepsByProcess(Table("TutorialAncientData"))) {
    SCOPED_TRACE("process " + std::to_string(id));
    Play("tap ButtonAncien\nwait 3");
    CloseEverything();
    ExpectNodes(chain);
    CloseEverything();
    Play("tap ButtonHome\nwait 2");
  }
}

}  // namespace
}  // namespace popcove
