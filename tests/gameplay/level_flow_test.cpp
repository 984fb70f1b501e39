// Where the level goes once its goal banner has gone: which of the gifts and offers waiting for it come first.
#include <gmock/gmock.h>

#include "core/scenes/global.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "support/play_test.h"
#include "ui/guide/tutorial_mgr.h"

namespace popcove {
namespace {

using testing::ElementsAre;

// Left by the level before, unless the hand-over sets its own.
constexpr char kEarlier[] = "Earlier";

struct LevelFlowTest : PlayTest {
  LevelFlowTest() {
    Play("board MODE 0\nboard LIMIT 0/9\nboard 1 2 3\nlaunch game\nuntil settled true");
    GameEvent::OnStatus.Add({this, &LevelFlowTest::Heard});
  }
  ~LevelFlowTest() override {
    GameEvent::OnStatus.Remove({this, &LevelFlowTest::Heard});
    GameEvent::lsGameHelpType.clear();
  }
  void Heard(GameState status) { heard.push_back(status); }

  // The banner hands over, with these gifts queued and the level's free items, if it has a list of them.
  GameState HandOver(std::vector<GameHelpType> gifts, std::optional<std::vector<MyItemType>> freeItems) {
    GameEvent::GameStatus(GameState::WaitForPopup);
    heard.clear();
    Global::SetItemStartType(kEarlier);
    GameEvent::lsGameHelpType = std::move(gifts);
    mainscript::Instance->lsFreeItems = std::move(freeItems);
    GameEvent::GameStatus(GameState::Tutorial);
    return GameEvent::GameStatus();
  }

  std::vector<GameState> heard;
};

TEST_F(LevelFlowTest, ALevelWithFreeItemsPlaysOnAtOnceAndKeepsItsGiftsQueued) {
  // A list counts even when it is empty.
  for (auto freeItems : {std::vector{MyItemType::Bomb}, std::vector<MyItemType>{}}) {
    EXPECT_EQ(HandOver({GameHelpType::Bomb}, freeItems), GameState::Playing);
    EXPECT_THAT(heard, ElementsAre(GameState::Playing));
    EXPECT_EQ(Global::ItemStartType, kEarlier);
    EXPECT_THAT(GameEvent::lsGameHelpType, ElementsAre(GameHelpType::Bomb));
  }
}

TEST_F(LevelFlowTest, WithoutFreeItemsQueuedGiftsComeFirstAsTheBoosterOnes) {
  EXPECT_EQ(HandOver({GameHelpType::Bomb}, std::nullopt), GameState::ShowHelp);
  EXPECT_THAT(heard, ElementsAre(GameState::ShowHelp));
  EXPECT_EQ(Global::ItemStartType, "Booster");
  Play("until status \"Playing\"");
  EXPECT_TRUE(GameEvent::lsGameHelpType.empty());

  // Nothing queued: the random item is offered when it may be (here it may not), and play goes on.
  EXPECT_EQ(HandOver({}, std::nullopt), GameState::Playing);
  EXPECT_THAT(heard, ElementsAre(GameState::Playing));
  EXPECT_EQ(Global::ItemStartType, "None");
}

// A relic's bonus level is played while the map's open level waits; the tutorial of that level is not for it.
class OpenLevelTutorialTest : public PlayTest {
 protected:
  static constexpr int kOpenLevel = 22;
  static constexpr int kBonusShape = 9003;

  void Enter(int bonusShape) {
    const std::string level = std::to_string(kOpenLevel);
    Play("set Other.maxLevel " + level + "\nset Other.openLevel " + level);
    Global::gBonusLevelShapeId = bonusShape;
    Play("launch game");
    Global::gTutorialMgr->lsProcessDetails.push_back({.processDetailid = 1,
                                                      .processid = kOpenLevel,
                                                      .condition = "",
                                                      .type = "Img",
                                                      .valueStr = "TutorialPanel_Pair"});
    Play("until status \"Playing\"\nwait 1");
  }
};

TEST_F(OpenLevelTutorialTest, RunsInItsOwnLevel) {
  Enter(0);
  Play("expect popups \"TutorialPanel\"");
}

TEST_F(OpenLevelTutorialTest, DoesNotRunInABonusLevel) {
  Enter(kBonusShape);
  Play("not expect popups \"TutorialPanel\"");
}

}  // namespace
}  // namespace popcove
