// The photo album's three popups.
#include "homeland/relics/album.h"

#include "content/relics/relic_look.h"

namespace popcove::relic_look {
namespace {

// Both columns lie 134 from the middle, so their centres are 268 apart and entries 256 wide leave
// 12 between them, the same as the gap between rows.
constexpr Vec2 kEntry{256, 282};
constexpr float kColumn = 134;
constexpr float kRowGap = 12;

// No references are handed out, so the child names are the only handle on these pieces and
// renaming one can break the code that fills the row.
void BuildRelicEntry(Object& row, std::string name, float x) {
  auto card = kit::Card(row, std::move(name), {x, 0}, kEntry);
  auto window = kit::Plate(card, "iconMask", {0, 42}, "relic/niche", {224, 168});
  kit::Picture(window, "icon", {0, -1}, "MapIcon/1", 160);
  kit::Heading(card, "name", {0, -62}, {230, 36}).FontSize(26);

  // Covers the picture window exactly. Its text lands at 42 - 143 = -101, the same height as the
  // progress bar and the "Complete" badge, so only one of the three should show. All of them start
  // visible.
  auto lock = kit::Pill(card, "lock", {0, 42}, {224, 168}, kit::kNavy.WithAlpha(0.62f));
  kit::Picture(lock, "Icon", {}, "item/lock", 76);
  kit::Body(lock, "Text", {0, -143}, {220, 32}, "No photos yet").FontSize(22).Tint(kit::kSoftInk);

  auto bar = kit::ProgressBar(card, "unlock", {12, -101}, {180, 34}, kit::kPink);
  bar.label.Named("pronum");
  kit::Picture(bar, "Icon", {-92, 1}, "item/photo", 50);
  kit::Badge(card, "finish", {0, -101}, "Complete", kit::kGreen, 170);
  kit::RedDot(card, "red");
  kit::Tappable(card);
}

void BuildPhotoEntry(Object& row, std::string name, float x) {
  auto slot = kit::Group(row, std::move(name), {x, 0}, kEntry);
  auto empty = kit::Inset(slot, "lock", {}, {232, 256});
  kit::Picture(empty, "Photo", {}, "item/photo", 140).Alpha(0.35f)->Greyed(true);
  kit::Picture(empty, "Icon", {42, -42}, "item/lock", 70);
  // Larger than the locked look beneath, so it hides that completely when shown. The left column
  // leans one way and the right the other.
  kit::Picture(slot, "icon", {}, "AncientPhoto/151", kEntry).Rotated(x < 0 ? 2.5f : -2.5f);
  kit::Tappable(slot);
}

// Both lists share this layout of two entries to a row; only the entry builder and the height
// differ.
template <class List>
List& BuildList(Object& panel, float height, void (*buildEntry)(Object&, std::string, float)) {
  auto& list = kit::Viewport(panel, "Scroll", {0, -12}, {560, height}).Add<List>();
  // A row takes 282, plus 12 for each gap and for the padding at either end. Three rows need 894
  // of the album's 896, and two need 600 of the photo page's 602.
  list.defaultCellSize = kEntry.y;
  list.spacing = list.padding = kRowGap;
  // Rows are made after BuildList has returned, so the function pointer is captured by value; a
  // reference to the parameter would dangle.
  list.cell = Template("Row", [buildEntry](Object& row) {
    buildEntry(row, "item0", -kColumn);
    buildEntry(row, "item1", kColumn);
  });
  return list;
}

void BuildAlbum(Object& root) {
  auto& popup = root.Add<AncientAlbum>();
  auto panel = kit::Panel(root, {650, 1040}, "Album", kit::kBlue);
  popup.scroll = BuildList<AncientAlbumScroll>(panel, 896, BuildRelicEntry);
  popup.closeBtn = kit::CloseButton(panel);
}

void BuildPhotoPage(Object& root) {
  auto& popup = root.Add<AncientAlbumDetail>();
  auto panel = kit::Panel(root, {650, 770}, " ");
  popup.nameTxt = panel.title;
  popup.scroll = BuildList<AncientAlbumDetailScroll>(panel, 602, BuildPhotoEntry);
  popup.closeBtn = kit::CloseButton(panel);
}

void BuildPhoto(Object& root) {
  auto& popup = root.Add<AncientPhotoDetail>();
  // A bare group stands in for the framed panel. CloseButton goes by its size, 580 by 650, which
  // is a little smaller than the photo itself.
  auto panel = kit::Group(root, "Panel", {}, {580, 650});
  popup.icon = kit::Picture(panel, "Photo", {}, "AncientPhoto/151", Vec2{620, 682}).Rotated(2);
  popup.closeBtn = kit::CloseButton(panel);
}

const TemplateEntry kAlbum("Prefabs/AncientAlbum", BuildAlbum);
const TemplateEntry kPhotoPage("Prefabs/AncientAlbumDetail", BuildPhotoPage);
const TemplateEntry kPhoto("Prefabs/AncientPhotoDetail", BuildPhoto);

}  // namespace
}  // namespace popcove::relic_look
