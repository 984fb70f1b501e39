#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/ports/port.h"

namespace popcove {

// A smart banner takes the screen's whole width.
enum class BannerSize { Standard, Smart };

// The ads mediation service. No event is raised from inside the call that causes it; failures carry an error text.
class Ads {
 public:
  virtual ~Ads() = default;

  virtual void SetUserId(std::string_view id) = 0;
  virtual void Initialize(std::string_view appKey) = 0;
  virtual void Paused(bool paused) = 0;

  // The banner lies at the bottom of the screen, and shows as soon as it has loaded.
  virtual void LoadBanner(BannerSize size) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  Event<> onBannerLoaded;
  Event<const std::string&> onBannerLoadFailed;

  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  Event<> onInterstitialReady;
  Event<const std::string&> onInterstitialLoadFailed;
  Event<> onInterstitialClosed;
  Event<const std::string&> onInterstitialShowFailed;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(std::string_view placement) = 0;
  Event<bool> onRewardedAvailabilityChanged;
  // The reward may come before or after the close.
  Event<> onRewarded;
  Event<> onRewardedClosed;
  Event<const std::string&> onRewardedShowFailed;
};

}  // namespace popcove
