// The shop, as a popup and as a page.
#include "content/kit/kit.h"
#include "content/scenes/scene_basics.h"
#include "meta/free_gold/gold_for_video.h"
#include "meta/shop/shop_panel.h"
#include "meta/shop/shop_shelves.h"

namespace popcove {
namespace {

constexpr float kPanelWidth = 660;
constexpr float kPopupHeight = 1060;
// What the main screen's counters and bottom bar take.
constexpr float kBarsHeight = 310;
// With the tabs at -140 and 140, a width of 264 leaves a gap of 16 between them.
constexpr Vec2 kTabSize{264, 80};

// Everything is measured from the panel's height, so the same layout serves the popup and the
// page. At 1060 the tab's middle is at 404 and its lower edge at 364; the list is 824 high, from
// 354 down to -470, which leaves 60 below it.
ShopShelves::Tab BuildTab(Object& panel, const std::string& name, float x, std::string_view icon) {
  const float height = panel.Size().y;
  const Vec2 position{x, height / 2 - 126};
  // The lit plate and the button share one place and size. They are the two states of one tab, and
  // ShopShelves gets both to switch between.
  auto on = kit::Plate(panel, name + "On", position, "kit/button_yellow", kTabSize);
  kit::Picture(on, "Icon", {-70, 6}, icon, 60);
  kit::Number(on, "Text", {30, 6}, {140, 56}, name).FontSize(38).Outline(kit::kYellow);
  auto off = kit::Button(panel, name + "Tab", position, kit::kBlue, name, kTabSize);
  auto list = kit::ScrollList(panel, name + "Scroll", {0, -58}, {568, height - 236}, 8);
  return {on, off, list, list.content};
}

// Gold for a video, at the head of the packs; the shelves move it into the list.
Ref<Object> BuildGoldForVideo(Object& panel) {
  // The size is that of a low row in shop_rows.cpp, 560 by 128, so that it lines up with the packs
  // in the list.
  auto row = kit::Group(panel, "FreeAdGold", {}, {560, 128});
  auto& widget = row.Add<DailyFailGetGold>();
  widget.bInshop = true;
  kit::Card(row, "Card", {}, row->Size(), kit::kYellow);
  kit::Glow(row, "Glow", {-206, 4}, 130);
  kit::Picture(row, "Icon", {-206, 4}, "item/gold_pile_2", 112);
  auto gold = kit::Group(row, "Gold", {-34, 0});
  widget.getGoldTextObj = gold;
  widget.getGoldText =
      kit::Title(gold, "Amount", {0, 20}, {210, 52}).FontSize(42).Outline(kit::kYellow).Aligned(Align::Left);
  kit::Body(gold, "Tip", {0, -28}, {210, 40}, "Free for a video").FontSize(24).Aligned(Align::Left);
  auto watch = kit::IconButton(row, "Watch", {168, 0}, kit::kGreen, "icon/video", "Free", kit::kSmallButton);
  // One button fills both fields, so a change to it through either is seen through the other.
  widget.adButton = watch;
  widget.imageButton = watch;
  widget.getCountText = kit::Badge(watch, "Left", {84, 32}).count;
  auto timer = kit::Timer(row, "Next", {80, -18}, {}, 220);
  kit::Body(timer, "Tip", {0, 48}, {300, 36}, "More free gold in").FontSize(24);
  // The row starts out offering the gold; the countdown, which takes up part of the same space,
  // waits hidden.
  timer.Hidden();
  widget.nextTimeText = timer.value;
  return row;
}

ShopShelves& BuildShelves(Object& panel) {
  auto& shelves = panel.Add<ShopShelves>();
  shelves.freeAdGold = BuildGoldForVideo(panel);
  shelves.pack = BuildTab(panel, "Packs", -140, "box/closed_pink");
  shelves.gold = BuildTab(panel, "Gold", 140, "item/gold");
  return shelves;
}

void BuildShopPopup(Object& root) {
  auto& popup = root.Add<ShopPanel>();
  auto panel = kit::Panel(root, {kPanelWidth, kPopupHeight}, "Shop");
  panel.At({0, -30});
  // The panel must have its final size by now, because the tabs and lists are laid out from it
  // once and do not follow later changes.
  popup.shelves = BuildShelves(panel);
  popup.closeButton = kit::CloseButton(panel);
}

void BuildShopPage(Object& root) {
  auto& page = root.Add<ShopPanelLayer>();
  page.layer = MainLayer::Shop;
  BuildScenery(root, "Scenery", "backgrounds/background_01");
  // The height is taken from the screen when the page is built: a screen 1600 high gives a panel
  // of 1290 and a list of 1054. The page has no close button.
  page.shelves = BuildShelves(kit::Panel(root, {kPanelWidth, Canvas::ScreenSize().y - kBarsHeight}, "Shop"));
}

const TemplateEntry kShopPopup("Prefabs/ShopPanel", BuildShopPopup);
const TemplateEntry kShopPage("Prefabs/ShopPanelLayer", BuildShopPage);

}  // namespace
}  // namespace popcove
