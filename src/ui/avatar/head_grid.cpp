/*
 * Packs the heads into rows of toggles and saves a head as soon as its toggle goes on. A row cell
 * is wired once, when it is created, and then bound to different rows as the list scrolls. Its
 * handlers therefore know only their slot and look the head up in the row bound at that moment.
 */
#include "ui/avatar/head_grid.h"

#include "core/events/event_bus.h"
#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "engine/draw/image.h"
#include "engine/widgets/toggle.h"
#include "ui/reward/my_item.h"

namespace popcove {

std::vector<HeadChooseScrollModel> HeadChooseScrollModel::createDatas() {
  std::vector<HeadChooseScrollModel> rows;
  for (const Avatar::Item& head : Avatar::ItemsOf(MyItemType::Head)) {
    // A row is opened only when a head needs it: seven heads give rows of 3, 3 and 1, and no heads
    // give no rows.
    if (rows.empty() || std::ssize(rows.back().infos) == kHeadsInARow) rows.emplace_back();
    rows.back().infos.push_back(head);
  }
  return rows;
}

void HeadChooseScrollVH::getItems(ToggleGroup& group) {
  for (int slot = 0; slot < std::ssize(items); ++slot) {
    Object& item = *Self().FindChild("item" + std::to_string(slot));
    Toggle& toggle = *item.Get<Toggle>();
    toggle.Looks(item.FindChild("select"));
    toggle.Group(&group);
    toggle.onValueChanged.Add({this, [this, slot](bool on) {
                                 if (on) Choose(slot);
                               }});
    items[slot] = toggle;
  }
}

void HeadChooseScrollVH::UpdateViews(const HeadChooseScrollModel& row) {
  // Copied before the toggles are touched, because a toggle that goes on calls Choose, which reads
  // the model.
  model = row;
  for (int slot = 0; slot < std::ssize(items); ++slot) {
    Toggle& toggle = *items[slot];
    // A short last row leaves slots over; they are hidden and skipped, as row.infos has no entry
    // for them.
    toggle.Active(slot < std::ssize(row.infos));
    if (!toggle.Active()) continue;
    const Avatar::Item& head = row.infos[slot];
    toggle.IsOn(head.id == DB::User_->Head());
    // Heads that are not owned stay visible but cannot be tapped.
    toggle.Interactable(head.has);
    Image& icon = *toggle.Self().FindChild("icon")->Get<Image>();
    icon.Picture(MyItem::GetItemIcon(head.type, Avatar::NearestId(head.type, head.id)));
    icon.Tint(head.has ? kWhite : noColor);
    toggle.Self().FindChild("lock")->Active(!head.has);
  }
}

void HeadChooseScrollVH::Choose(int slot) const {
  // Saved before the event goes out, since HeadInfo reads the stored head again when it hears of
  // it.
  DB::User_->Head(model.infos[slot].id);
  EEvent::Execute(EEventName::HeadRefresh);
  GlobalMaster::UserSet({{"AvatarHead", DB::User_->Head()}});
}

void HeadChooseScroll::init(std::vector<HeadChooseScrollModel> rows) {
  Data = std::move(rows);
  ResetItems(static_cast<int>(Data.size()));
  NormalizedPosition(1);
}

ListCell* HeadChooseScroll::CreateCell(int) {
  auto* row = MakeCell<HeadChooseScrollVH>(cell);
  // This must come before the first binding, as UpdateViews dereferences the toggles stored here.
  if (row) row->getItems(*tgg);
  return row;
}

void HeadChooseScroll::BindCell(ListCell& row) { static_cast<HeadChooseScrollVH&>(row).UpdateViews(Data[row.Index()]); }

}  // namespace popcove
