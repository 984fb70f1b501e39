// The shop's three kinds of row.
#include "content/kit/kit.h"
#include "meta/shop/shop_item.h"

namespace popcove {
namespace {

// The shop's lists are 568 wide, so a row of 560 fits with 4 to spare on each side.
constexpr float kRowWidth = 560;
constexpr float kLowRow = 128;
constexpr float kPackRow = 276;

// Gives the row its card and, at that height, its price.
ShopItem& BuildRow(Object& root, float height, const kit::Tone& tone, float priceY) {
  auto& item = root.Add<ShopItem>();
  // The size has to be set before the card is made, since the card copies it from the root.
  root.Size({kRowWidth, height});
  kit::Card(root, "Card", {}, root.Size(), tone);
  auto buy = kit::Button(root, "Buy", {168, priceY}, kit::kGreen, " ", kit::kSmallButton);
  item.buyButton = buy;
  item.priceText = buy.label;
  return item;
}

// ShopItem receives only the cell, not its parts. The children's names, `icon` and `count`, are
// the same as in BuildItemCell and are the only handle on them given here, so change both cells
// together with the code that fills them.
kit::Piece<> BuildGoldCell(Object& root, Vec2 position) {
  auto cell = kit::Group(root, "Gold", position);
  kit::Picture(cell, "icon", {-66, 0}, "item/gold", 50);
  kit::Title(cell, "count", {28, 1}, {132, 52}).FontSize(36).Aligned(Align::Left);
  return cell;
}

void BuildItemCell(Object& root) {
  root.Size({84, 96});
  kit::Picture(root, "icon", {0, 10}, "item/bomb", 66);
  kit::Title(root, "count", {0, -28}, {84, 34}).FontSize(25);
}

void BuildPackRow(Object& root) {
  auto& item = BuildRow(root, kPackRow, kit::kBlue, -78);
  item.nameText = kit::Title(root, "Name", {-90, 98}, {330, 48}).FontSize(36).Outline(kit::kBlue).Aligned(Align::Left);
  kit::Glow(root, "Glow", {-184, -20}, 190);
  item.iconImage = kit::Picture(root, "Icon", {-184, -20}, "ShopIcon/pack_1", 172);
  item.itemContent = kit::Row(kit::Inset(root, "Well", {84, 20}, {356, 104}), "Items", {}, 2);
  // The items are handed over as a template, to be built into `itemContent` as often as a pack
  // needs. Gold appears once, so its cell is built right away.
  item.itemCell = Template("Item", BuildItemCell);
  // At 0.88 the coin's left edge is at about -90, just clear of the pack's picture, which ends at
  // -98.
  item.goldCell = BuildGoldCell(root, {-10, -74}).Scale(0.88f);

  auto noAds = kit::Pill(root, "NoAds", {184, 100}, {156, 42});
  kit::Picture(noAds, "Icon", {-62, 0}, "item/remove_ads", 56);
  kit::Number(noAds, "Text", {20, 1}, {104, 38}, "No ads").FontSize(25);
  item.removeAdCell = noAds;
}

// A gold row leaves the fields for items and for the no-ads mark unset, so code that handles both
// kinds of row has to allow for that.
void BuildGoldRow(Object& root) {
  auto& item = BuildRow(root, kLowRow, kit::kCream, 0);
  item.iconImage = kit::Picture(root, "Icon", {-206, 0}, "ShopIcon/gold_1", 108);
  item.nameText = kit::Heading(root, "Name", {-34, 32}, {210, 36}).FontSize(25).Aligned(Align::Left);
  item.goldCell = BuildGoldCell(root, {-50, -14});
}

// Picture and texts are fixed here, so the ShopItem that BuildRow answers is not needed further:
// it already has its button and price.
void BuildRemoveAdsRow(Object& root) {
  BuildRow(root, kLowRow, kit::kPink, 0);
  kit::Picture(root, "Icon", {-206, 4}, "ShopIcon/remove_ads", 108);
  kit::Title(root, "Name", {-34, 28}, {210, 46}, "No Ads").FontSize(36).Outline(kit::kPink).Aligned(Align::Left);
  kit::Body(root, "Tip", {-34, -22}, {210, 56}, "No banners or ad breaks, for good").FontSize(22).Aligned(Align::Left);
}

const TemplateEntry kPackRowEntry("Prefabs/ShopItemPack", BuildPackRow);
const TemplateEntry kGoldRowEntry("Prefabs/ShopItemGold", BuildGoldRow);
const TemplateEntry kRemoveAdsRowEntry("Prefabs/ShopItemRemoveAd", BuildRemoveAdsRow);

}  // namespace
}  // namespace popcove
