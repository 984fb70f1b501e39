#pragma once

#include "engine/ports/stand_in_views.h"
#include "engine/scene/object.h"

namespace popcove {

// What a player sees of the local ads and store: the game's own ads, and a sheet that confirms a purchase. Like a real
// service's, they lie over the game, know nothing of its popups and outlast a change of scene.
class HouseViews final : public AdViews, public StoreViews {
 public:
  // Leaves alone whatever already answers for the player, as in a run without a window.
  static void PlugUnlessTaken();

  void ShowBanner(BannerSize size) override;
  void HideBanner() override;
  void PlayInterstitial(Callback<AdOutcome> done) override;
  void PlayVideo(Callback<AdOutcome> done) override;
  void AskToConfirm(const StoreProduct& product, const std::string& priceText, Callback<PurchaseOutcome> done) override;

 private:
  Ref<Object> banner_;
};

}  // namespace popcove
