// Where there is no real ads service or store, local stand-ins play their part. These ports are what the player sees of
// them: the game's content draws them, and a headless run answers for the player. While one is not plugged there are
// no ads, or every purchase fails.
#pragma once

#include "engine/ports/ads.h"
#include "engine/ports/store.h"

namespace popcove {

enum class AdOutcome { Watched, Skipped, Failed };

class AdViews {
 public:
  virtual ~AdViews() = default;

  virtual bool HasAds() const { return true; }
  // Either may be called again while it already holds.
  virtual void ShowBanner(BannerSize size) = 0;
  virtual void HideBanner() = 0;
  // One plays at a time. Each must call `done` once, when the ad has left the screen.
  virtual void PlayInterstitial(Callback<AdOutcome> done) = 0;
  virtual void PlayVideo(Callback<AdOutcome> done) = 0;
};

enum class PurchaseOutcome { Confirmed, Cancelled, Failed };

class StoreViews {
 public:
  virtual ~StoreViews() = default;

  // Must call `done` once, when the sheet has left the screen.
  virtual void AskToConfirm(const StoreProduct& product, const std::string& priceText,
                            Callback<PurchaseOutcome> done) = 0;
};

}  // namespace popcove
