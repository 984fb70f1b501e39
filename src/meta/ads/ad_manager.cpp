/*
 * Stands between the game and the ads port. Events subscribed to at creation set flags, and the
 * show methods weigh those flags against the player's level, the RemoveAd item and the clocks. A
 * banner is loaded on demand, then only displayed or hidden; an interstitial is loaded ahead and
 * its ready flag spent on showing it. A rewarded video answers its caller once both its reward and
 * its close have been heard of, in whichever order they come.
 */
#include "meta/ads/ad_manager.h"

#include "core/scenes/base_scene.h"
#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "engine/app/screen.h"
#include "engine/ports/ads.h"
#include "engine/ports/device.h"
#include "engine/ports/settings.h"
#include "ui/popup/gui_manager.h"
#include "ui/popup/message_panel.h"

namespace popcove {
namespace {

constexpr char TAG[] = "AdManager:";
// Height over width. Squatter screens get the full-width banner.
constexpr float kTallScreen = 1.7f;
// Six hides, each followed by a wait of 0.2 seconds, cover a little over a second.
constexpr int kRepeatedHides = 6;
constexpr double kHideGap = 0.2;

bool AdsAreRemoved() { return DB::User_->getItem(MyItemType::RemoveAd) > 0; }

double SecondsSince(DateTime time) { return (DateTime::Now() - time).TotalSeconds(); }

// An ad that is not to be had is everyday business, not an error of the game.
void LogFailure(std::string_view unit, std::string_view action, const std::string& error) {
  Log::Warning("{}AdFailed Error: Failed to {} ad unit {}{}{}", TAG, action, unit, error.empty() ? "" : ": ", error);
}

void ReportVideo(const std::string& event, const std::string& placement) {
  GlobalMaster::LogEventTrack(
      event, {{"AdsType", placement}, {"OpenUI", BaseScene::SceneName()}, {"IsNew", GlobalMaster::IsNew()}});
}

}  // namespace

void AdManager::OnCreate() {
  instance = this;
  // The interstitial clock starts full, so the first one also waits out nInterstitialTime: with
  // 60, none shows in the first minute of a run.
  showInterstitialTime = unfocusTime = DateTime::Now();
  Log::Info("AdManager SdkInitialized");
  Port<Ads>().SetUserId(Port<Device>().uniqueId);
  // Listeners go in before Initialize, so that no event raised while the service starts is missed.
  ListenToService();
  Port<Ads>().Initialize(Port<Settings>().adsKey);
  loadInterstitials();
}

void AdManager::ListenToService() {
  Ads& ads = Port<Ads>();
  ads.onBannerLoaded.Add({this, &AdManager::OnBannerLoaded});
  ads.onBannerLoadFailed.Add([](const std::string& error) { LogFailure("banner ", "load banner", error); });

  ads.onInterstitialReady.Add({this, [this] {
                                 gInterstitialAdOk = true;
                                 Log::Info("{}InterstitialLoaded ok", TAG);
                               }});
  // A failed load is not retried here. The flag stays false until the next due ShowInterstitial,
  // which asks for another.
  ads.onInterstitialLoadFailed.Add({this, [this](const std::string& error) {
                                      gInterstitialAdOk = false;
                                      LogFailure("Interstitial", "load interstitial", error);
                                    }});
  // Loading again on close gives the next interstitial the whole waiting time to arrive.
  ads.onInterstitialClosed.Add({this, &AdManager::loadInterstitials});
  ads.onInterstitialShowFailed.Add(
      [](const std::string& error) { LogFailure("Interstitial", "Show interstitial", error); });

  ads.onRewardedAvailabilityChanged.Add(
      [](bool ready) { Log::Info("{}RewardedVideo is {}", TAG, ready ? "ok" : "not"); });
  ads.onRewarded.Add({this, &AdManager::OnRewarded});
  ads.onRewardedClosed.Add({this, &AdManager::OnRewardedClosed});
  ads.onRewardedShowFailed.Add(
      [](const std::string& error) { LogFailure("RewardedVideo", "load rewarded video", error); });
}

void AdManager::OnApplicationPause(bool paused) { Port<Ads>().Paused(paused); }

// Coming back after a long enough absence counts as a place for an interstitial. With
// nInterstitialUnfocusTime at 30, 20 seconds away does nothing and 40 asks for one, which must
// still pass IsInterstitialDue. Focus without a user record is ignored.
void AdManager::OnApplicationFocus(bool focused) {
  if (!focused) {
    unfocusTime = DateTime::Now();
  } else if (DB::User_ && SecondsSince(unfocusTime) > Global::pConfigurer->nInterstitialUnfocusTime) {
    // Restarting the clock keeps a second focus event, with no loss of focus between, from asking
    // again.
    unfocusTime = DateTime::Now();
    ShowInterstitial({}, "LevelStart");
  }
}

// Banner

bool AdManager::canShowBanner() const {
  // The level must be past the limit, not at it: with nBannerLevel 10, a MaxLevel of 11 is the
  // first to pass. RemoveAd is not asked about here but in showBanner.
  return BaseScene::IsScene(SceneTypes::game) && GUIManager::popIsEmpty() && !GUIManager::IsChangingScene() &&
         DB::Other_->MaxLevel() > Global::pConfigurer->nBannerLevel;
}

void AdManager::showBanner() {
  if (AdsAreRemoved()) return;
  // Before a banner has loaded, this only requests one; OnBannerLoaded then displays it if the
  // moment still allows.
  if (loadBannerSuccFlag) {
    Port<Ads>().DisplayBanner();
  } else {
    loadBanner();
  }
}

void AdManager::hideBanner() {
  if (loadBannerSuccFlag && !AdsAreRemoved()) Port<Ads>().HideBanner();
}

void AdManager::loadBanner() {
  if (loadBannerSuccFlag) return;
  // A 1920 by 1080 portrait screen has a ratio of 1.78 and gets Standard; 1024 by 768 has 1.33 and
  // gets Smart.
  Port<Ads>().LoadBanner(Screen::Height() / Screen::Width() < kTallScreen ? BannerSize::Smart : BannerSize::Standard);
}

void AdManager::ShowBannerIfAllowed() {
  if (instance && instance->canShowBanner()) instance->showBanner();
}

void AdManager::HideAnyBanner() {
  if (instance) instance->hideBanner();
}

void AdManager::OnBannerLoaded() {
  Log::Info("{}load banner ok", TAG);
  loadBannerSuccFlag = true;
  // The player may have left the level or opened a popup while the banner was loading, so the
  // rules are asked again.
  if (canShowBanner()) return showBanner();
  hideBanner();
  StartRoutine(KeepHidingBanner());
}

// A service shows a banner by itself as it arrives, and may miss a request made at that moment.
Routine AdManager::KeepHidingBanner() {
  // The loop ends as soon as a banner is allowed, or it would hide one that the game has meanwhile
  // put up.
  for (int i = 0; i < kRepeatedHides && !canShowBanner(); ++i) {
    hideBanner();
    co_await Seconds(kHideGap);
  }
}

// Interstitials

void AdManager::loadInterstitials() { Port<Ads>().LoadInterstitial(); }

bool AdManager::IsInterstitialDue() const {
  const Configurer& tuning = *Global::pConfigurer;
  // The level must exceed its limit, while the time need only reach its own. A paid video restarts
  // that time too.
  return !AdsAreRemoved() && DB::Other_->MaxLevel() > tuning.nInterstitiaLevel &&
         SecondsSince(showInterstitialTime) >= tuning.nInterstitialTime;
}

void AdManager::ShowInterstitial(const Action& callback, const std::string& placement) {
  // A call that comes too early leaves no trace: no load, no callback and no event in the
  // tracking.
  if (!IsInterstitialDue()) return;
  // Taking the flag down as it is read keeps one loaded ad from being shown twice; only the next
  // ready event raises it.
  const bool isReady = std::exchange(gInterstitialAdOk, false);
  if (isReady) {
    Log::Info(" ShowInterstitial ");
    showInterstitialTime = DateTime::Now();
    Port<Ads>().ShowInterstitial();
    callback();
  } else {
    // Nothing is shown this time, but a later call may find the ad requested here.
    loadInterstitials();
  }
  GlobalMaster::LogEventTrack("Ads_Interstitial", {{"Where", placement},
                                                   {"Status", isReady ? "Suc" : "Failed"},
                                                   {"LevelId", DB::Other_->OpenLevel()},
                                                   {"IsNew", GlobalMaster::IsNew()}});
}

// Rewarded videos

bool AdManager::CanShowRewardVideo() const { return Port<Ads>().IsRewardedVideoAvailable(); }

void AdManager::ShowRewardedVideo(RewardCall endcall, const std::string& placement) {
  // Reported before availability is checked, so clicks that find no video are counted as well.
  ReportVideo("Ads_Click", placement);
  if (!CanShowRewardVideo()) {
    return GUIManager::addPopByName<MessagePanel>("Prefabs/AdNotReadyPanel")
        .show("The video is currently unavailable. Could you try again in a minute?");
  }
  _rewardCall = std::move(endcall);
  rewardEventTrackName = placement;
  // A video closed without paying leaves bClosed set. Were it not cleared here, the next video's
  // reward would be answered before that video had closed.
  bRewardOk = bClosed = false;
  GlobalMaster::getItemWithAd = true;
  Port<Ads>().ShowRewardedVideo(placement);
}

void AdManager::OnRewarded() {
  Log::Info("{}RewardedVideo received reward", TAG);
  bRewardOk = true;
  AnswerIfComplete();
}

void AdManager::OnRewardedClosed() {
  Log::Info("{}RewardedVideo closed", TAG);
  bClosed = true;
  AnswerIfComplete();
  // Sent for every close, paid or not, whereas Ads_Suc is sent only for a video that paid.
  ReportVideo("Ads_Return", rewardEventTrackName);
}

// Called by both events; the first finds the other flag still down and returns, the second
// answers.
void AdManager::AnswerIfComplete() {
  if (!bRewardOk || !bClosed) return;
  // Clearing both flags before the answer means that one repeated event cannot pay twice: it
  // raises only its own flag.
  bRewardOk = bClosed = false;
  // Keeps an interstitial from following right after a video the player has just sat through.
  showInterstitialTime = DateTime::Now();
  _rewardCall(kSuccess);
  ReportVideo("Ads_Suc", rewardEventTrackName);
}

}  // namespace popcove
