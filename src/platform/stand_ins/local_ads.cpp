/*
 * Answers requests for banners, interstitials and rewarded videos through the AdViews port, if one
 * is plugged and has ads. The results of requests are raised through NextFrame, not from inside
 * the request. Shows pass through StartPlaying, which holds playing_ until the outcome reaches
 * EndInterstitial or EndVideo.
 */
#include "platform/stand_ins/local_ads.h"

namespace popcove::platform {
namespace {

constexpr const char* kNoAds = "No ads to show";
constexpr const char* kCouldNotPlay = "The ad could not be played";

}  // namespace

// The port is asked last, only once it is known to be plugged.
bool LocalAds::HasAds() const { return initialized_ && IsPlugged<AdViews>() && Port<AdViews>().HasAds(); }

void LocalAds::Poll() {
  if (announcedAvailable_ == IsRewardedVideoAvailable()) return;
  announcedAvailable_ = !announcedAvailable_;
  onRewardedAvailabilityChanged.Raise(announcedAvailable_);
}

void LocalAds::LoadBanner(BannerSize size) {
  if (!HasAds()) return FailNextFrame(onBannerLoadFailed, kNoAds);
  auto arrive = [this, size] {
    // Set on arrival, so before a first banner has loaded DisplayBanner and HideBanner do nothing.
    loadedBanner_ = size;
    DisplayBanner();
    onBannerLoaded.Raise();
  };
  NextFrame({this, arrive});
}

void LocalAds::DisplayBanner() {
  if (loadedBanner_) Port<AdViews>().ShowBanner(*loadedBanner_);
}

void LocalAds::HideBanner() {
  if (loadedBanner_) Port<AdViews>().HideBanner();
}

void LocalAds::LoadInterstitial() {
  if (!HasAds()) return FailNextFrame(onInterstitialLoadFailed, kNoAds);
  interstitialLoaded_ = true;
  NextFrame({&onInterstitialReady, &Event<>::Raise});
}

// A show that fails leaves the interstitial loaded, since nothing would prompt the game to load another.
void LocalAds::ShowInterstitial() {
  if (!interstitialLoaded_ || !HasAds() || playing_) return FailNextFrame(onInterstitialShowFailed, kNoAds);
  Port<AdViews>().PlayInterstitial(StartPlaying(&LocalAds::EndInterstitial));
}

void LocalAds::EndInterstitial(AdOutcome outcome) {
  if (outcome == AdOutcome::Failed) return onInterstitialShowFailed.Raise(kCouldNotPlay);
  // Watched and Skipped both use up the interstitial, so another must be loaded before the next
  // show.
  interstitialLoaded_ = false;
  onInterstitialClosed.Raise();
}

void LocalAds::ShowRewardedVideo(std::string_view) {
  if (!IsRewardedVideoAvailable()) return FailNextFrame(onRewardedShowFailed, kNoAds);
  Port<AdViews>().PlayVideo(StartPlaying(&LocalAds::EndVideo));
}

void LocalAds::EndVideo(AdOutcome outcome) {
  if (outcome == AdOutcome::Failed) return onRewardedShowFailed.Raise(kCouldNotPlay);
  // Only Watched earns the reward, which is raised before the close. A skipped video raises the
  // close alone.
  if (outcome == AdOutcome::Watched) onRewarded.Raise();
  onRewardedClosed.Raise();
}

Callback<AdOutcome> LocalAds::StartPlaying(void (LocalAds::*end)(AdOutcome)) {
  playing_ = true;
  auto done = [this, end](AdOutcome outcome) {
    auto report = [this, end, outcome] {
      // Clearing playing_ first lets a handler start another ad. If the view reports twice for one
      // show, the second report finds the flag already false and is dropped.
      if (std::exchange(playing_, false)) (this->*end)(outcome);
    };
    NextFrame({this, report});
  };
  return {this, done};
}

void LocalAds::FailNextFrame(const Event<const std::string&>& failed, std::string_view error) {
  // The text is copied because the view passed in may not outlast this call.
  NextFrame({this, [&failed, text = std::string(error)] { failed.Raise(text); }});
}

}  // namespace popcove::platform
