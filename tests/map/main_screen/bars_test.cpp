/*
 * Checks which widgets surround the main screen as the player changes pages, opens a start panel
 * or drags the map. Tests tap the bottom bar through play scripts, then compare the visible widget
 * groups and the name of the current page. Short waits matter here, because widgets change when a
 * page has opened and not at the tap, and slides need time to finish.
 */
#include "content/main_screen/side_button.h"
#include "gameplay/level/open_level.h"
#include "map/levels/map_event.h"
#include "map/main_screen/bottom_bar.h"
#include "map/main_screen/side_buttons.h"
#include "support/play_test.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

using enum MainSceneButtons::ComType;
using Groups = std::vector<MainSceneButtons::ComType>;

class MainScreenTest : public PlayTest {
 protected:
  MainScreenTest() { Play("launch main\nwait 3"); }

  // The right group is left out: it also depends on the day's offers.
  static Groups Shown() {
    // Groups are listed in the order of the buttons' own table, and comparisons are exact, so
    // expected lists must follow that order.
    Groups shown;
    for (const auto& [type, obj] : MainSceneButtons::instance->coms) {
      if (obj->Active() && type != Right) shown.push_back(type);
    }
    return shown;
  }
  static std::string Page() { return GUIManager::sceneLayer->Self().Name(); }
};

TEST_F(MainScreenTest, EachPageShowsItsOwnWidgetsOnceItHasOpened) {
  const Groups onTheMap{Energy, Gold, Setting, Left, Top};
  EXPECT_EQ(Shown(), onTheMap);
  // Tapping the button of the current page must not rebuild it: the reference to the first map
  // still has to hold afterwards.
  Ref<BaseLayer> firstMap = GUIManager::sceneLayer;
  Play("tap ButtonHome\nwait 1");
  EXPECT_TRUE(firstMap);

  // Shortly after the tap the old widgets are still up; the island's set replaces them once the
  // page is there.
  Play("tap ButtonIsland\nwait 0.2");
  EXPECT_EQ(Shown(), onTheMap);
  Play("wait 1");
  EXPECT_EQ(Page(), "MainSceneIslandLayer(Clone)");
  EXPECT_EQ(Shown(), Groups{Gold});

  Play("tap ButtonShop\nwait 1");
  EXPECT_EQ(Page(), "ShopPanelLayer(Clone)");
  EXPECT_EQ(Shown(), (Groups{Energy, Gold}));

  Play("tap ButtonHome\nwait 1");
  EXPECT_EQ(Page(), "MainSceneMapLayer(Clone)");
  EXPECT_EQ(Shown(), onTheMap);
}

TEST_F(MainScreenTest, TheRelicButtonOnlyGivesItsTipUntilItsLevelIsReached) {
  InitScript::SetOpenLevel(19);
  // Level 19 is one short of the unlock. The tip still shows after 1.8 seconds, is gone by 2.1,
  // and the page stays the same.
  Play(R"(tap GUIManager/layerBottom/MainSceneBottom(Clone)/EndImage/ButtonAncien
          wait 1.8
          expect texts "Unlocks at level 20"
          wait 0.3
          not expect texts "Unlocks at level 20")");
  EXPECT_EQ(Page(), "MainSceneMapLayer(Clone)");

  InitScript::SetOpenLevel(20);
  Play("tap ButtonAncien\nwait 1");
  EXPECT_EQ(BaseLayer::LayerNow, MainLayer::Ancient);
  EXPECT_EQ(Shown(), (Groups{Gold, Star}));
}

// The counters stay while a level is only being looked at, and go with the start.
TEST_F(MainScreenTest, TheTopBarStaysOverAnOpenStartPanelAndGoesWithTheStart) {
  const Groups onTheMap{Energy, Gold, Setting, Left, Top};
  Play("tap 1\nuntil popups [\"StartPanel\"]\nwait 0.5");
  EXPECT_EQ(Shown(), onTheMap);
  Play("back\nuntil popups []");
  EXPECT_EQ(Shown(), onTheMap);

  Play("wait 0.5\ntap 1\nuntil buttons \"Play\"\nwait 0.5\ntap Play");
  EXPECT_EQ(Shown(), Groups{});
}

TEST_F(MainScreenTest, TheBarComesBackToItsPlaceHoweverItsSlidesOverlap) {
  // Hides and shows are issued while earlier slides are still running. The last call has to win,
  // and the bar must end at exactly zero, with no offset left over from an interrupted slide.
  MainSceneBottom::ins->hide();
  Play("wait 0.2");
  MainSceneBottom::ins->hide();
  Play("wait 0.2\nnot tap ButtonHome");
  MainSceneBottom::ins->show();
  Play("wait 0.05");
  MainSceneBottom::ins->hide();
  MainSceneBottom::ins->show();
  Play("wait 0.2\ntap ButtonHome");
  EXPECT_EQ(MainSceneBottom::ins->Self().LocalPosition(), Vec2{});
}

TEST_F(MainScreenTest, TheRightColumnLeavesWhileTheMapMovesAndStaysOffOtherPages) {
  SideButton(*MainSceneButtons::instance->rightButtons, "Offer", "item/gold", "Free");
  // The reset makes the new button take its place in the column before it is tapped.
  MainSceneButtons::instance->OnLevelChangeResetButtons();
  Play("wait 0.1\ntap Offer");
  MapEvent::Shared().Raise(false);
  Play("wait 0.6\nnot tap Offer");
  MapEvent::Shared().Raise(true);
  Play("wait 0.6\ntap Offer");

  // With Gold alone requested, as on another page, a reset must not bring the right column back.
  MainSceneButtons::showComs({Gold});
  MainSceneButtons::instance->OnLevelChangeResetButtons();
  Play("wait 0.1\nnot tap Offer");
}

}  // namespace
}  // namespace popcove
