#pragma once

#include <optional>

#include "engine/ports/stand_in_views.h"

namespace popcove::platform {

// With None there are no ads to be had; with Fail they load but do not play.
enum class AdScript { Ok, Skip, None, Fail };

// Answers for the player at once, and shows nothing.
class ScriptedViews final : public AdViews, public StoreViews {
 public:
  bool HasAds() const override { return ads != AdScript::None; }
  void ShowBanner(BannerSize size) override { banner = size; }
  void HideBanner() override { banner.reset(); }
  void PlayInterstitial(Callback<AdOutcome> done) override { Play(interstitialsPlayed, done); }
  void PlayVideo(Callback<AdOutcome> done) override { Play(videosPlayed, done); }
  void AskToConfirm(const StoreProduct&, const std::string&, Callback<PurchaseOutcome> done) override { done(store); }

  AdScript ads = AdScript::Ok;
  PurchaseOutcome store = PurchaseOutcome::Confirmed;

  // What the player would have seen.
  std::optional<BannerSize> banner;
  int interstitialsPlayed = 0;
  int videosPlayed = 0;

 private:
  void Play(int& count, const Callback<AdOutcome>& done) {
    if (ads == AdScript::Fail) return done(AdOutcome::Failed);
    ++count;
    done(ads == AdScript::Skip ? AdOutcome::Skipped : AdOutcome::Watched);
  }
};

}  // namespace popcove::platform
