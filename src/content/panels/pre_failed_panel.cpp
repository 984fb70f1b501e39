// The offer of more moves.
#include "ui/panels/pre_failed_panel.h"

#include "content/panels/panel_parts.h"

namespace popcove {
namespace {

// The width is the buy button's own; the video button takes only the height from here and sets its
// width to 220. With the row's gap of 18 that makes 220 + 18 + 290 = 528 in a panel 640 wide.
constexpr Vec2 kButton{290, 104};

// The price icon and its label move under one cover, so that a single object can be hidden when
// the "Free" title is to show in the same button. Keep::Local leaves their offsets as they were.
// The wrapper gets the button's size as well, because the wrapper, not the button, is the row's
// child.
void AddBuyButton(PreFailedPanel& popup, Object& row) {
  auto buy = kit::PriceButton(Beckoning(row, {}, kButton), "Buy", {}, kit::kGreen, "", kButton);
  auto priced = kit::Cover(buy, "Priced");
  buy.icon.Self().Parent(&priced.Self(), Keep::Local);
  buy.label.Self().Parent(&priced.Self(), Keep::Local);
  popup.buyButton = buy;
  popup.buyButtonBuy = priced;
  popup.buyButtonText = buy.label;
  popup.buyButtonFree = kit::Title(buy, "Free", {0, 6}, {220, 80}, "Free").Outline(kit::kGreen).Hidden();
}

void BuildPreFailed(Object& root) {
  auto& popup = root.Add<PreFailedPanel>();
  Purse(root);
  auto panel = kit::Panel(root, {640, 730}, "Out of Moves!");
  popup.closeButton = kit::CloseButton(panel);
  auto well = kit::Inset(panel, "Well", {0, 120}, {530, 300});
  Showpiece(well, {100, 6}, "item/moves", 170);
  Mascot(well, {-140, -118}, Mood::Sad);

  // Starts hidden with its tag inside it, so showing the one picture brings both.
  auto bonus = kit::Picture(well, "Bonus", {200, -84}, "HelpItemIcon/Rocket", 108).Hidden();
  kit::Badge(bonus, "Tag", {0, -52}, "Bonus", kit::kGreen, 104);
  PopIn(bonus, 0.4f);
  popup.helpItemIconImage = bonus;

  popup.showText = kit::Heading(panel, "Offer", {0, -78}, {520, 64}).FontSize(52);
  popup.tipText = kit::Body(panel, "Tip", {0, -136}, {520, 44}, "Keep playing, or lose a life.");
  auto row = kit::Row(panel, "Buttons", {0, -232}, 18);
  auto video = kit::IconButton(row, "Ad", {}, kit::kBlue, "icon/video", "", {220, kButton.y});
  popup.adButton = video;
  popup.adButtonText = video.label;
  AddBuyButton(popup, row);
  popup.adPartObj = kit::Group(panel, "AdPart", {0, -80}).Anchor(kit::kBottom).Hidden();
}

const TemplateEntry kPreFailed("Prefabs/PreFailedPanel", BuildPreFailed);

}  // namespace
}  // namespace popcove
