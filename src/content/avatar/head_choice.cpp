// The popup of heads.
#include "content/avatar/portrait.h"
#include "content/kit/kit.h"
#include "ui/avatar/equip_choose_head.h"
#include "ui/avatar/head_grid.h"

namespace popcove {
namespace {

// Step from head to head and from row to row; heads of 158 leave gaps of 14. BuildRow's height and
// the grid's cell size both use it and must agree.
constexpr float kPitch = 172;
constexpr float kHeadSize = 158;

void BuildRow(Object& row) {
  row.Size({kPitch * HeadChooseScrollModel::kHeadsInARow, kPitch});
  for (int slot = 0; slot < HeadChooseScrollModel::kHeadsInARow; ++slot) {
    // Slot 1 stands in the middle, with its neighbours at -172 and 172, so the row is centred only
    // for three heads.
    const Vec2 position{static_cast<float>(slot - 1) * kPitch, 0};
    auto item = kit::Group(row, "item" + std::to_string(slot), position, {kHeadSize, kHeadSize});
    FramedHead(item);
    kit::Picture(item, "lock", {-26, 30}, "item/lock", 58).Anchor(kit::kBottomRight);
    InUseMark(item, {-26, 28});
    kit::MakeTouchable(item);
    // The toggle gets no group here, as the row is just a template; the group is on the grid, in
    // tgg.
    item.Add<Toggle>();
  }
}

void BuildHeadChoice(Object& root) {
  auto& popup = root.Add<EquipChooseHead>();
  auto panel = kit::Panel(root, {650, 890}, "Portrait", kit::kBlue);
  popup.closeBtn = kit::CloseButton(panel);
  // The plate brings its own name text and edit button, which are handed on to the popup.
  NamePlate plate = BuildNamePlate(panel, {0, 304}, 548);
  popup.userName = plate.name;
  popup.nameBtn = plate.edit;

  auto well = kit::Inset(panel, "Well", {0, -26}, {548, 548});
  auto& grid = kit::Viewport(well, "Grid", {}, {536, 536}).Add<HeadChooseScroll>();
  grid.cell = Template("HeadRow", BuildRow);
  grid.defaultCellSize = kPitch;
  grid.padding = 10;
  grid.tgg = grid.Self().Add<ToggleGroup>();
  popup.scroll = grid;
  kit::Body(panel, "Tip", {0, -340}, {540, 50}, "Meet more friends in the map's gift boxes").FontSize(26);
}

const TemplateEntry kHeadChoice("Prefabs/EquipChooseHead", BuildHeadChoice);

}  // namespace
}  // namespace popcove
