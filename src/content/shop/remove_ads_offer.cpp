// The offer to remove the ads.
#include "content/kit/kit.h"
#include "engine/anim/clip_player.h"
#include "meta/shop/remove_ads_dialog.h"

namespace popcove {
namespace {

void BuildRemoveAdsOffer(Object& root) {
  auto& popup = root.Add<RemoveAdsDialog>();
  auto panel = kit::Panel(root, {620, 830}, "No Ads");
  popup.closeButton = kit::CloseButton(panel);
  auto well = kit::Inset(panel, "Well", {0, 180}, {500, 270});
  kit::Rays(well, "Rays", {}, 260);
  kit::Picture(well, "Icon", {}, "ShopIcon/remove_ads", 190)
      .Add<ClipPlayer>(Clip().Scale("", Swing(1, 1.08f, 1.4f)).Looping());
  kit::Heading(panel, "Promise", {0, -4}, {500, 56}, "Play without breaks!");
  kit::Body(panel, "Tip", {0, -78}, {500, 90}, "Removes banners and ad breaks for good. Videos for rewards stay.")
      .FontSize(27);
  // The blank caption is where the price goes: the dialog receives this button's label as its
  // `priceText`.
  auto buy = kit::Button(panel, "Buy", {0, -196}, kit::kGreen, " ");
  popup.buyButton = buy;
  popup.priceText = buy.label;
  // A tick stands for not showing the offer again, the reverse of what the field's name suggests.
  popup.canShow = kit::Checkbox(panel, "NeverAgain", {-130, -304}, "Don't show again");
}

const TemplateEntry kRemoveAdsOffer("Prefabs/RemoveAdsDialog", BuildRemoveAdsOffer);

}  // namespace
}  // namespace popcove
