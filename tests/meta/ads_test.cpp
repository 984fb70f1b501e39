/*
 * Checks when videos, interstitials and the banner are shown and when a request is answered. The
 * tests ask through AdManager, while the script's ads commands, or events raised directly on the
 * Ads port, play the provider's part; ScriptedViews records what was shown.
 */
#include "engine/ports/ads.h"
#include "data/records/db.h"
#include "meta/ads/ad_manager.h"
#include "support/play_test.h"
#include "ui/popup/gui_manager.h"
#include "ui/popup/message_panel.h"

namespace popcove {
namespace {

class AdsTest : public PlayTest {
 protected:
  void AskForVideo() {
    AdManager::instance->ShowRewardedVideo({this, [this](const std::string&) { ++answers; }}, "AdSpin");
  }
  void AskForInterstitial() {
    AdManager::instance->ShowInterstitial({this, [this] { ++answers; }}, "Settings");
  }
  platform::ScriptedViews& Seen() { return driver.Services().views; }

  // Counts the callbacks of both kinds of request.
  int answers = 0;
};

TEST_F(AdsTest, AVideoAnswersOnceItHasBothPaidAndClosedWhateverTheLastOneLeft) {
  Play("launch main\nads skip");
  AskForVideo();
  Play("wait 0.1\nads fail");
  AskForVideo();
  Play("wait 0.1");
  // The two events are raised by hand to fix their order. One alone answers nothing; the second
  // answers once, whichever of them came first.
  Port<Ads>().onRewarded.Raise();
  EXPECT_EQ(answers, 0);
  Port<Ads>().onRewardedClosed.Raise();
  EXPECT_EQ(answers, 1);

  AskForVideo();
  Port<Ads>().onRewardedClosed.Raise();
  EXPECT_EQ(answers, 1);
  Port<Ads>().onRewarded.Raise();
  EXPECT_EQ(answers, 2);
}

// At level 35 the request shows nothing although 900 seconds have passed; level 36 is enough. The
// video then restarts the interval, so 899 seconds are too few and one more suffices. Returning
// from a pause shows one after 14401 seconds but not after 14400. The final count of 2 is one from
// Settings and one from LevelStart.
TEST_F(AdsTest, InterstitialsWaitForTheLevelAndTheIntervalAndStopWhenBoughtAway) {
  Play("set Other.maxLevel 35\nlaunch main\nwait 0.1\npause 900");
  AskForInterstitial();
  DB::Other_->MaxLevel(36);
  AskForVideo();
  Play("wait 0.1\npause 899");
  AskForInterstitial();
  Play("not expect-event Ads_Interstitial\npause 1");
  AskForInterstitial();
  Play(R"(expect-event Ads_Interstitial {"Where": "Settings", "Status": "Suc"}
          wait 0.1
          pause 14400
          not expect-event Ads_Interstitial {"Where": "LevelStart"}
          pause 14401
          expect-event Ads_Interstitial {"Where": "LevelStart", "Status": "Suc"})");
  DB::User_->changeItem(MyItemType::RemoveAd, 1);
  Play("wait 0.1\npause 20000");
  EXPECT_EQ(Seen().interstitialsPlayed, 2);
}

TEST_F(AdsTest, AShownInterstitialIsNoLongerReady) {
  Play("set Other.maxLevel 36\nlaunch main\nwait 0.1\npause 900");
  AskForInterstitial();
  Play("pause 900");
  AskForInterstitial();
  Play(R"(expect-event Ads_Interstitial {"Status": "Failed"})");
  EXPECT_EQ(answers, 1);
}

TEST_F(AdsTest, TheBannerShowsInALevelWhileNoPopupDoes) {
  Play("set Other.maxLevel 39\nlaunch game\nuntil status \"Playing\"\nuntil popups []\nwait 0.1");
  EXPECT_EQ(Seen().banner, BannerSize::Standard);
  GUIManager::addPop<PopCommon>().show("Hello");
  EXPECT_FALSE(Seen().banner);
  Play("wait 0.5\ntap OK\nwait 1.5");
  EXPECT_TRUE(Seen().banner);
  GUIManager::changeScene(SceneTypes::main);
  Play("until scene \"main\"");
  EXPECT_FALSE(Seen().banner);
}

}  // namespace
}  // namespace popcove
