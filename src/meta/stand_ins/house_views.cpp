/*
 * Puts the local ads and the purchase sheet on screen. Each view is made from a prefab and kept
 * across scenes. The ads and the sheet take over the caller's callback, and report a failure at
 * once if their prefab yields no object; the banner is kept after its making and then only shown
 * or hidden.
 */
#include "meta/stand_ins/house_views.h"

#include "engine/base/immortal.h"
#include "engine/scene/template.h"
#include "meta/stand_ins/overlays.h"

namespace popcove {
namespace {

Object* Open(const std::string& name) {
  Object* view = Instantiate(Template("Prefabs/StandIns/" + name));
  if (view) view->KeepAcrossScenes();
  return view;
}

void PlayAd(const std::string& name, Callback<AdOutcome> done) {
  Object* ad = Open(name);
  if (!ad) return done(AdOutcome::Failed);
  ad->Get<HouseAd>()->Play(std::move(done));
}

}  // namespace

void HouseViews::PlugUnlessTaken() {
  // The two ports are checked apart, so one can be filled here while the other keeps its own
  // answer.
  if (!IsPlugged<AdViews>()) Plug<AdViews>(&Immortal<HouseViews>());
  if (!IsPlugged<StoreViews>()) Plug<StoreViews>(&Immortal<HouseViews>());
}

void HouseViews::ShowBanner(BannerSize size) {
  // The size matters only while there is no banner; later calls show the one already made.
  if (!banner_) banner_ = Open(size == BannerSize::Smart ? "SmartBanner" : "Banner");
  if (banner_) banner_->Active(true);
}

void HouseViews::HideBanner() {
  if (banner_) banner_->Active(false);
}

void HouseViews::PlayInterstitial(Callback<AdOutcome> done) { PlayAd("Interstitial", std::move(done)); }

void HouseViews::PlayVideo(Callback<AdOutcome> done) { PlayAd("Video", std::move(done)); }

void HouseViews::AskToConfirm(const StoreProduct& product, const std::string& priceText,
                              Callback<PurchaseOutcome> done) {
  Object* sheet = Open("PurchaseSheet");
  if (!sheet) return done(PurchaseOutcome::Failed);
  sheet->Get<PurchaseSheet>()->Ask(product, priceText, std::move(done));
}

}  // namespace popcove
