// The stand-ins as a player meets them in the window.
#include "engine/ports/stand_in_views.h"
#include "meta/ads/ad_manager.h"
#include "support/play_test.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// Both view ports are plugged with null before a test body runs, so the tests reach an outcome by
// tapping controls such as Skip and Confirm instead of scripting it.
class HouseViewsTest : public PlayTest {
 protected:
  HouseViewsTest() {
    Plug<AdViews>(nullptr);
    Plug<StoreViews>(nullptr);
  }
};

TEST_F(HouseViewsTest, TheVideoPaysOnlyWhenWatchedToItsEnd) {
  Play("launch main\nwait 0.5");
  int answers = 0;
  const AdManager::RewardCall count{this, [&answers](const std::string&) { ++answers; }};
  // A skipped video is left in both possible ways, by its button and by Back, and neither may call
  // the reward callback.
  for (const char* leave : {"tap Skip", "back"}) {
    AdManager::instance->ShowRewardedVideo(count, "AdSpin");
    // The shop button must not be tappable under the video. The five seconds after leaving give a
    // late reward time to show up before the popups are checked.
    Play(fmt::format("wait 2\nnot tap ButtonShop\n{}\nwait 5\nexpect popups []\nexpect-event Ads_Return", leave));
  }
  EXPECT_EQ(answers, 0);
  // The same callback is used a third time, so a total of exactly 1 also proves that the two
  // abandoned videos did not pay late.
  AdManager::instance->ShowRewardedVideo(count, "AdSpin");
  Play("wait 7\nnot expect buttons \"Skip\"");
  EXPECT_EQ(answers, 1);
}

TEST_F(HouseViewsTest, TheInterstitialOutlastsAChangeOfSceneAndTheBannerLeavesTheBoostersFree) {
  Play("set Other.maxLevel 39\nlaunch main\nwait 0.5\npause 14401");
  // The scene changes straight after the pause, with no frame run by the script in between.
  // Continue is tapped only once the game scene is reached, so that button has to survive the
  // change.
  GUIManager::changeScene(SceneTypes::game);
  Play(R"(until scene "game"
          tap Continue
          until status "Playing"
          until popups []
          until texts "Pop your way to paradise!")");
  const Object* banner = Object::Find("Banner(Clone)/Card");
  const Object* booster = Object::Find("BombButton");
  ASSERT_TRUE(banner);
  ASSERT_TRUE(booster);
  // World y grows upwards, so the lowest edge of the booster has to lie above the top edge of the
  // banner.
  EXPECT_GT(booster->WorldRect().min.y, banner->WorldRect().max.y);
}

TEST_F(HouseViewsTest, TheSheetSellsOnlyWhatIsConfirmed) {
  // The purchase is opened twice. Back at the confirm step must report a cancellation and leave no
  // popup, and the same price button must still work afterwards.
  Play(R"(launch main
          until buttons "Shop"
          tap ButtonShop
          until buttons "$1.99"
          tap $1.99
          until buttons "Confirm"
          back
          wait 1
          expect popups []
          expect-error The purchase was cancelled
          tap $1.99
          wait 1
          tap Confirm
          until buttons "Claim"
          tap Claim
          until User.items.Gold 1100)");
}

}  // namespace
}  // namespace popcove
