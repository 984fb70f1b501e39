#pragma once

#include <optional>

#include "engine/app/service.h"
#include "engine/ports/stand_in_views.h"

namespace popcove::platform {

// Behaves as an ads service does, with the house ads of the AdViews port. It needs neither a key nor a user.
class LocalAds final : public Ads, private Service {
 public:
  void SetUserId(std::string_view) override {}
  void Initialize(std::string_view) override { initialized_ = true; }
  // House ads run on game time, which stops by itself.
  void Paused(bool) override {}

  void LoadBanner(BannerSize size) override;
  void DisplayBanner() override;
  void HideBanner() override;

  void LoadInterstitial() override;
  void ShowInterstitial() override;

  bool IsRewardedVideoAvailable() const override { return HasAds() && !playing_; }
  void ShowRewardedVideo(std::string_view placement) override;

 private:
  void Poll() override;
  bool HasAds() const;
  void FailNextFrame(const Event<const std::string&>& failed, std::string_view error);
  Callback<AdOutcome> StartPlaying(void (LocalAds::*end)(AdOutcome));
  void EndInterstitial(AdOutcome outcome);
  void EndVideo(AdOutcome outcome);

  bool initialized_ = false;
  std::optional<BannerSize> loadedBanner_;
  bool interstitialLoaded_ = false;
  bool playing_ = false;
  bool announcedAvailable_ = false;
};

}  // namespace popcove::platform
