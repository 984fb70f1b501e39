/*
 * Arms the loaded bubble with a booster, takes it off again and passes on taps on the swap button.
 * A tap runs from OnClick to UseItem, which either opens the shop or arms the bubble through
 * mainscript. The stock goes down later, in UseReal, which is static and learns from the shared
 * isFreeForReal whether the booster armed last was free. UseReal therefore has to follow the
 * UseItem it belongs to. The cancel button is shown and hidden through the ShowLampCancel event.
 */
#include "gameplay/boosters/lamp.h"

#include "core/media/sound_base.h"
#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "engine/anim/animator.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/square.h"
#include "ui/panels/item_shop_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

void Lamp::Start() {
  Button& button = *Get<Button>();
  lockObj->Active(!IsUnlocked());
  button.Interactable(IsUnlocked());
  if (boostType == BoostType::None) {
    light->Active(false);
    lightningEffect->Active(false);
  }
  button.onClick.Add({this, &Lamp::OnClick});
  // Has to be known before UpdateNum, which picks the badge by it.
  isFree = mainscript::Instance->IsFreeItem(itemType);
  UpdateNum();
}

// The fresh count makes up for changes that happened while the button was disabled and not
// listening.
void Lamp::OnEnable() {
  DB::User_->onChangeItemAdd({this, &Lamp::OnItemCountChange});
  UpdateNum();
}

void Lamp::OnDisable() { DB::User_->onChangeItemRemove({this, &Lamp::OnItemCountChange}); }

void Lamp::OnItemCountChange(MyItemType myItemType, int, int) {
  if (myItemType == itemType) UpdateNum();
}

// With an unlockLevel of 12, a MaxLevel of 11 is still locked and 12 is open.
bool Lamp::IsUnlocked() const { return DB::Other_->MaxLevel() >= unlockLevel; }

// At most one badge shows: infinity for a free item, the number for a stock above zero, the plus
// for an empty stock. A locked booster with no stock shows none of them.
void Lamp::UpdateNum() {
  itemNumCount = DB::User_->getItem(itemType);
  itemNumText->Text(std::to_string(itemNumCount));
  itemNumInfinityObj->Active(isFree);
  itemNumObj->Active(!isFree && itemNumCount > 0);
  itemAddObj->Active(!isFree && itemNumCount <= 0 && IsUnlocked());
}

void Lamp::playTipAnim() { anim->Play("lamp_tip"); }

void Lamp::OnClick() {
  if (GameEvent::GameStatus() != GameState::Playing) return;
  const Ref<Ball>& launching = mainscript::Instance->lauchingBall;
  // A bubble in lauchingBall that already carries a boost or a power blocks the tap, so two are
  // not stacked.
  if (launching && (launching->colorBoost || launching->PowerUp() != Powerups::NONE)) return;
  // With the launcher empty there is nothing to arm, so nothing may be counted as used either.
  Ball* loaded = mainscript::Instance->boxCatapult->Busy();
  if (!loaded || loaded->PowerUp() != Powerups::NONE) return;
  if (boostType == BoostType::None) ball = loaded;
  UseItem();
}

void Lamp::UseItem() {
  isFreeForReal = isFree;
  if (!isFree && itemNumCount <= 0) {
    // UpdateNum goes along as a callback so that the shop can have the badge redrawn.
    return GUIManager::addPop<ItemShopPanel>().SetItemType(itemType, {this, &Lamp::UpdateNum});
  }
  Global::AddItemUseNumByType(itemType, 1);
  SoundBase::Play(&SoundBase::powerup_click);
  if (isFree) playTipAnim();
  mainscript::Instance->SetBoxCatapultPower(powerup, boostType, true);
  if (boostType == BoostType::None) light->Active(false);
}

void Lamp::UseReal(MyItemType itemType) {
  // Relies on the order of MyItemType: whatever lies outside Bomb to Lighting is neither spent nor
  // logged.
  if (itemType < MyItemType::Bomb || itemType > MyItemType::Lighting) return;
  if (!isFreeForReal) DB::User_->changeItem(itemType, -1);
  GlobalMaster::LogEventTrack("Item_Use", {{"ItemType", NameOf(itemType)},
                                           {"UseType", isFreeForReal ? "Free" : "Num"},
                                           {"LevelId", mainscript::Instance->currentLevel},
                                           {"IsNew", GlobalMaster::IsNew()}});
  // The shot can no longer be taken back, so the cancel button goes.
  EEvent::Execute(EEventName::ShowLampCancel, false);
}

void LampCancel::Start() {
  cancelBtn->Active(false);
  cancelBtn->onClick.Add({this, &LampCancel::CancelClick});
  // Registered from here until OnDestroy and not per enabling, unlike the stock listener of Lamp.
  EEvent::Register(EEventName::ShowLampCancel, {this, &LampCancel::show});
}

void LampCancel::OnDestroy() { EEvent::Remove(EEventName::ShowLampCancel, {this, &LampCancel::show}); }

void LampCancel::show(EEvent::Param isShow) { cancelBtn->Active(isShow.AsBool()); }

void LampCancel::CancelClick() {
  cancelBtn->Active(false);
  Ball* loaded = mainscript::Instance ? mainscript::Instance->lauchingBall.Get() : nullptr;
  // A rocket may have taken the booster's place, by a swap or from the meter.
  if (loaded && loaded->itemType != MyItemType::INVALID) loaded->RecoverOld();
}

// Only an empty launcher is ruled out here; ChangeBoost checks the status, the power and the moves
// itself.
void ButtonMy::Click() {
  if (mainscript::Instance->boxCatapult->Busy()) mainscript::Instance->ChangeBoost();
}

}  // namespace popcove
