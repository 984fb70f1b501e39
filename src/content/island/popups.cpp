// The island's three popups.
#include "content/kit/kit.h"
#include "content/rewards/reward_effects.h"
#include "engine/anim/clip_player.h"
#include "homeland/island/defence_log.h"
#include "homeland/island/island_popups.h"

namespace popcove {
namespace {

// The building group is empty and sits 53 above the lower edge of the stand. Buildings stand on
// their origin, so that point is the ground and a model grows upwards from it, at 1.8 times its
// size.
Object& PreviewStand(Object& row, std::string name) {
  auto stand = kit::Inset(row, std::move(name), {}, {236, 330});
  kit::Glow(stand, "Glow", {0, -10}, 230, kWhite);
  kit::Group(stand, "building", {0, -112}).Scale(1.8f);
  return stand;
}

void BuildUpgradePopup(Object& root) {
  constexpr int kStars = 5;
  auto& popup = root.Add<IslandBuildingUpgrade>();
  auto panel = kit::Panel(root, {660, 790}, " ");
  popup.title = panel.title;
  popup.closeBtn = kit::CloseButton(panel);

  // The row places its children in the order they are added, which is why the stands and the arrow
  // give no position of their own.
  Object& previews = kit::Row(panel, "Previews", {0, 130}, 8);
  popup.p1 = PreviewStand(previews, "p1");
  popup.ArrowObj = kit::Picture(previews, "Arrow", {}, "icon/arrow", 64);
  popup.p2 = PreviewStand(previews, "p2");

  Object& stars = kit::Row(panel, "Stars", {0, -86}, 6);
  for (int i = 0; i < kStars; ++i) {
    auto star = kit::PictureButton(stars, "Star", {}, "item/star", 72);
    star->greysOut = star->silent = true;
    // Kept from left to right, so index 0 is the first star.
    popup.starBtns.push_back(star);
  }
  auto price = kit::Counter(panel, "Price", {14, -170}, "item/gold");
  popup.priceTxt = price.value;
  auto build = kit::IconButton(panel, "Build", {0, -272}, kit::kGreen, "island/hammer", "Build");
  popup.buildBtn = build;
  popup.buildText = build.label;
  // Lies on the very spot of the build button and is added later, so it covers that one whenever
  // both show.
  popup.repairBtn = kit::IconButton(panel, "Repair", {0, -272}, kit::kYellow, "island/hammer", "Repair");
}

void BuildCompletePopup(Object& root) {
  auto& popup = root.Add<PopIslandUpgrade>();
  auto panel = kit::Panel(root, {620, 760}, "Island Complete!", kit::kYellow);
  kit::Rays(panel, "Rays", {0, 130}, 400, kit::kSunlight);
  kit::Picture(panel, "Gold", {0, 160}, "item/gold_pile_5", 230)
      .Add<ClipPlayer>(Clip().MoveY("", Swing(-5, 7, 2)).Looping());
  Twinkle(panel, {0, 150}, {340, 240}, 5);
  // Left without text, like the tip below; the popup holds both labels so that it can fill them
  // in.
  popup.reward = kit::Title(panel, "Reward", {0, 16}, {400, 70}).FontSize(60).Tint(kit::kSunlight);

  auto next = kit::Inset(panel, "Next", {0, -106}, {480, 130});
  kit::Picture(next, "Icon", {-164, 0}, "tab/island", 108);
  kit::Body(next, "Caption", {56, 28}, {320, 40}, "Set sail for");
  popup.tip = kit::Heading(next, "Tip", {56, -20}, {320, 56}).FontSize(44);
  popup.okBtn = kit::Button(panel, "Ok", {0, -254}, kit::kGreen, "OK");
  // Hung on the root after the panel, so that it falls in front of the panel and past its edges.
  Confetti(root, {0, 200}, 0.15f);
}

constexpr Vec2 kEntrySize{540, 116};

void BuildLogEntry(Object& root) {
  root.Size(kEntrySize);
  kit::Card(root, "Card", {}, kEntrySize);
  using enum IslandDefenseType;
  // The three icons lie on one spot, each under the name of its type, so an entry reads properly
  // only while a single one shows.
  for (auto [type, icon] : {std::pair{Attacked, "item/bomb"}, {Defensive, "item/shield"}, {Stolen, "item/gold_pile_3"}})
    kit::Picture(root, NameOf(type), {-212, 3}, icon, 80);
  kit::Body(root, "desc", {46, 3}, {404, 88}).FontSize(28).Aligned(Align::Left);
}

void BuildLogPopup(Object& root) {
  auto& popup = root.Add<IslandAttackLog>();
  auto panel = kit::Panel(root, {660, 900}, "Defence Log", kit::kBlue);
  popup.closeBtn = kit::CloseButton(panel);
  auto well = kit::Inset(panel, "Well", {0, -12}, {564, 730});
  auto& list = kit::Viewport(well, "List", {}, {556, 714}).Add<IslandAttackLogScroll>();
  // The list gets a recipe for its entries, not finished ones.
  list.Cell = Template("Entry", BuildLogEntry);
  // Must match the height of the entry, hence the shared constant. With the spacing an entry takes
  // 122, so a little under six fit into the view of 714.
  list.defaultCellSize = kEntrySize.y;
  list.spacing = list.padding = 6;
  popup.scroll = list;

  // Shares the well with the list and is added after it, so while it shows it lies over the
  // entries.
  Object& quiet = kit::Group(well, "AllQuiet");
  kit::Picture(quiet, "Pip", {0, 80}, "pip/pose_wave", 260);
  kit::Heading(quiet, "Text", {0, -120}, {460, 110}, "All quiet!\nNobody has raided you.");
  popup.allQuiet = quiet;
}

const TemplateEntry kUpgrade("Prefabs/IslandBuildingUpgrade", BuildUpgradePopup);
const TemplateEntry kComplete("Prefabs/PopIslandUpgrade", BuildCompletePopup);
const TemplateEntry kLog("Prefabs/IslandAttackLog", BuildLogPopup);

}  // namespace
}  // namespace popcove
