/*
 * Keeps a portrait and its red dot in step with the save. Both are worked out again from DB::User_
 * whenever their event arrives, and the event's parameter is ignored. A press opens either the
 * heads or the wardrobe, and those popups clear the unseen lists and raise the event that updates
 * the dot.
 */
#include "ui/avatar/head_info.h"

#include <algorithm>

#include "data/records/db.h"
#include "engine/draw/image.h"
#include "engine/widgets/button.h"
#include "ui/avatar/avatar.h"
#include "ui/avatar/equip_choose.h"
#include "ui/avatar/equip_choose_head.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/my_item.h"

namespace popcove {
namespace {

bool HasUnseen(HeadInfo::RedCheckType type) {
  using enum HeadInfo::RedCheckType;
  const User& user = *DB::User_;
  return (type == Head ? user.NewHeads : type == Cloth ? user.NewClothes : user.NewLaunchers).Count() > 0;
}

}  // namespace

void HeadInfo::OnCreate() {
  btn->Interactable(canClick);
  btn->onClick.Add({this, &HeadInfo::btnClick});
  EEvent::Register(EEventName::HeadRefresh, {this, &HeadInfo::refresh});
  EEvent::Register(EEventName::AddRedCheckEquip, {this, &HeadInfo::redCheck});
  // The events tell only of later changes, so the first state is drawn by hand.
  refresh({});
  redCheck({});
}

void HeadInfo::OnDestroy() {
  EEvent::Remove(EEventName::HeadRefresh, {this, &HeadInfo::refresh});
  EEvent::Remove(EEventName::AddRedCheckEquip, {this, &HeadInfo::redCheck});
}

void HeadInfo::refresh(EEvent::Param) {
  head->Picture(MyItem::GetItemIcon(MyItemType::Head, Avatar::Shown(MyItemType::Head)));
}

// One type with unseen items is enough; with no types listed the dot stays off.
void HeadInfo::redCheck(EEvent::Param) { red->Active(std::ranges::any_of(redCheckTypes, HasUnseen)); }

void HeadInfo::btnClick() {
  if (isShowHeadChoose) {
    GUIManager::addPop<EquipChooseHead>();
  } else {
    GUIManager::addPop<EquipChoose>();
  }
}

}  // namespace popcove
