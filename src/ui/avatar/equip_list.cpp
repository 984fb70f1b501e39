/*
 * Fills a recycling row with items and tells listeners which one is chosen. A tap travels from the
 * cell's toggle through OnTgChanged to the static OnChanged event, while init raises the same
 * event itself for the first choice. The chosen index is static too, so a cell that is bound again
 * can tell whether to appear switched on.
 */
#include "ui/avatar/equip_list.h"

#include <algorithm>

#include "core/media/res_manager.h"
#include "engine/draw/image.h"
#include "engine/widgets/toggle.h"

namespace popcove {
namespace {

bool IsInUse(const EquipChooseScrollModel& item) { return item.id == Avatar::InUse(item.type); }

}  // namespace

void EquipChooseScrollVH::OnCreate() {
  icon = Self().FindChild("icon")->Get<Image>();
  lockObj = Self().FindChild("lock");
  selectObj = Self().FindChild("select");
  tg = Get<Toggle>();
  tg->onValueChanged.Add({this, &EquipChooseScrollVH::OnTgChanged});
}

void EquipChooseScrollVH::UpdateViews(const EquipChooseScrollModel& item) {
  model = item;
  Self().Name(std::to_string(item.id));
  // Scrolling back into view is no new choice.
  tg->SetWithoutNotify(Index() == chooseIndex);
  Select();
  icon->Picture(ResManager::getEquipIcon(Avatar::NearestId(item.type, item.id)));
  lockObj->Active(!item.has);
}

void EquipChooseScrollVH::Select() { selectObj->Active(IsInUse(model)); }

void EquipChooseScrollVH::OnTgChanged(bool on) {
  // A toggle that goes off reports as well, but only the newly chosen one counts.
  if (!on) return;
  chooseIndex = Index();
  OnChanged.Raise(model);
}

void EquipChooseScroll::init(std::vector<EquipChooseScrollModel> items, bool costumes) {
  // Cells made from one template cannot serve the other tab, so the old ones go before isCloth
  // changes what CreateCell builds.
  ResetItems(0);
  DropSpareCells();
  Data = std::move(items);
  isCloth = costumes;
  if (Data.empty()) return;

  const auto inUse = std::ranges::find_if(Data, IsInUse);
  const int chosen = inUse == Data.end() ? 0 : static_cast<int>(inUse - Data.begin());
  // Set before the cells are made, since UpdateViews compares each cell's index with it.
  EquipChooseScrollVH::chooseIndex = chosen;

  const int count = static_cast<int>(Data.size());
  // The size feeds the padding below. In a view of 1000 with a spacing of 10, three costumes give
  // (1010 - 3 * 142) / 2 = 292 on each side; ten give a negative number, so the spacing is used.
  defaultCellSize = costumes ? kClothCellSize : kLauncherCellSize;
  // A row that is shorter than the view sits in its middle.
  padding = std::max(spacing, (ViewportSize() + spacing - static_cast<float>(count) * (defaultCellSize + spacing)) / 2);
  ResetItems(count);
  NormalizedPosition(1);
  // The chosen item may be out of view, with no cell to speak for it.
  EquipChooseScrollVH::OnChanged.Raise(Data[chosen]);
}

void EquipChooseScroll::MoveMarker() {
  // Cells out of view need no call, as UpdateViews sets the marker when they are bound.
  for (ListCell* cell : VisibleCells()) static_cast<EquipChooseScrollVH*>(cell)->Select();
}

ListCell* EquipChooseScroll::CreateCell(int) {
  auto* cell = MakeCell<EquipChooseScrollVH>(isCloth ? clothCell : launcherCell);
  if (cell) cell->Get<Toggle>()->Group(tgg.Get());
  return cell;
}

void EquipChooseScroll::BindCell(ListCell& cell) {
  static_cast<EquipChooseScrollVH&>(cell).UpdateViews(Data[cell.Index()]);
}

}  // namespace popcove
