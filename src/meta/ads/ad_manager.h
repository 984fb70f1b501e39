#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace popcove {

// The game's one road to the ads service: when the banner may show, how often an interstitial may, and rewarded videos
// for named placements. Owning RemoveAd stops the first two. It lives on the start-up object.
//
//   AdManager::instance->ShowRewardedVideo({this, [this](const std::string&) { Grant(); }}, "AdSpin");
class AdManager final : public Component {
 public:
  using RewardCall = Callback<const std::string&>;

  static constexpr char kSuccess[] = "succ";
  // Whether a video's answer says that it paid out.
  static bool IsPaid(const std::string& answer) { return answer.find(kSuccess) != std::string::npos; }
  static inline Ref<AdManager> instance;

  bool CanShowRewardVideo() const;
  // The only answer is "succ", once the video has both paid out and closed. Without a video the player is told so.
  void ShowRewardedVideo(RewardCall endcall, const std::string& placement);

  // The callback runs as soon as an interstitial has been put on screen, and not at all if none is.
  void ShowInterstitial(const Action& callback, const std::string& placement);
  void loadInterstitials();

  bool canShowBanner() const;
  void showBanner();
  void hideBanner();
  void loadBanner();
  // Shorthands that do nothing while there is no manager.
  static void ShowBannerIfAllowed();
  static void HideAnyBanner();

 private:
  void OnCreate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  void ListenToService();
  void OnBannerLoaded();
  Routine KeepHidingBanner();
  bool IsInterstitialDue() const;
  void OnRewarded();
  void OnRewardedClosed();
  void AnswerIfComplete();

  bool gInterstitialAdOk = false;
  bool loadBannerSuccFlag = false;
  DateTime showInterstitialTime;  // of the last interstitial or paid video
  DateTime unfocusTime;

  // The latest video
  RewardCall _rewardCall;
  std::string rewardEventTrackName;
  bool bRewardOk = false;
  bool bClosed = false;
};

}  // namespace popcove
