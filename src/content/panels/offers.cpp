// The small offers: a booster pack, lives, and a help item for a video.
#include "content/panels/panel_parts.h"
#include "ui/panels/buy_life_panel.h"
#include "ui/panels/item_shop_panel.h"
#include "ui/panels/random_item_dialog.h"

namespace popcove {
namespace {

// What two first continues cost, and within reach of a few levels' rewards.
constexpr int kLifePackPrice = 600;

// Builds the frame and hands the popup the parts that vary with the item: title, icon, count,
// description and price. The count, the description and the price have no text yet, and
// "item/random" is just the first picture.
void BuildItemShop(Object& root) {
  auto& popup = root.Add<ItemShopPanel>();
  Purse(root);
  auto panel = kit::Panel(root, {600, 700}, "Booster");
  popup.title = panel.title;
  popup.closeButton = kit::CloseButton(panel);
  auto well = kit::Inset(panel, "Well", {0, 110}, {490, 290});
  popup.icon = Showpiece(well, {}, "item/random", 170);
  popup.itemCountText = Amount(well, "Count", {125, -80});
  popup.description = kit::Body(panel, "Description", {0, -100}, {480, 100}).FontSize(32);
  // The swelling belongs to the group around the button, so the button's own scale stays free. The
  // button sits at the group's centre and swells evenly.
  auto buy = kit::PriceButton(Beckoning(panel, {0, -220}), "Buy", {}, kit::kGreen, "");
  popup.buyButton = buy;
  popup.price = buy.label;
}

// One of two choices side by side: so many lives above the way to get them.
kit::Piece<Image> LifeCard(Object& panel, std::string name, float x, int lives, const kit::Tone& tone) {
  auto card = kit::Card(panel, std::move(name), {x, -75}, {256, 350}, tone);
  Showpiece(card, {0, 60}, "item/life", lives > 1 ? 140 : 110);
  // Replaces the green outline that Amount gives by default.
  Amount(card, "Count", {50, 0}, "+" + std::to_string(lives)).Outline(kit::kPink);
  return card;
}

void BuildBuyLife(Object& root) {
  constexpr Vec2 kButton{226, 88};
  auto& popup = root.Add<BuyLifePanel>();
  // Must come before the Buy button, whose label is made from this field. That way the price shown
  // is the one the popup holds.
  popup.buyFullLivesGlod = kLifePackPrice;
  popup.purse = Purse(root);
  auto panel = kit::Panel(root, {640, 660}, "More Lives");
  popup.closeButton = kit::CloseButton(panel);
  kit::Heading(panel, "Tip", {0, 200}, {520, 50}, "You are out of lives!").FontSize(40);
  kit::Body(panel, "Wait", {0, 144}, {520, 44}, "A new one grows every 30 minutes.").FontSize(28);
  // The numbers of lives come from the popup's own fields, so the cards follow when those change.
  auto video = LifeCard(panel, "Video", -136, popup.adLives, kit::kBlue);
  popup.adButton = kit::IconButton(video, "Ad", {0, -108}, kit::kBlue, "icon/video", "Free", kButton);
  auto pack = LifeCard(panel, "Pack", 136, popup.buyLives, kit::kYellow);
  popup.buyButton =
      kit::PriceButton(pack, "Buy", {0, -108}, kit::kGreen, std::to_string(popup.buyFullLivesGlod), kButton);
}

void BuildRandomItem(Object& root) {
  auto& popup = root.Add<RandomItemDialog>();
  auto panel = kit::Panel(root, {600, 700}, "Need a Hand?");
  popup.closeButton = kit::CloseButton(panel);
  auto well = kit::Inset(panel, "Well", {0, 110}, {490, 290});
  Showpiece(well, {100, 0}, "item/random", 160);
  // The position is that of the feet: the well reaches down to -145, so Pip stands 30 above its
  // lower edge, to the left of the prize.
  Mascot(well, {-120, -115}, Mood::Waving);
  kit::Body(panel, "Tip", {0, -100}, {480, 100}, "Watch a video and start with a surprise booster!").FontSize(32);
  popup.adGetButton = kit::IconButton(Beckoning(panel, {0, -220}), "Ad", {}, kit::kGreen, "icon/video", "Free");
}

const TemplateEntry kItemShop("Prefabs/ItemShopPanel", BuildItemShop);
const TemplateEntry kBuyLife("Prefabs/BuyLifePanel", BuildBuyLife);
const TemplateEntry kRandomItem("Prefabs/RandomItemDialog", BuildRandomItem);

}  // namespace
}  // namespace popcove
