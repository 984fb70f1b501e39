/*
 * Shows the groups of counters and offers that the current page asks for, and opens dialogs from
 * the buttons. Two separate rules govern the right group: showComs and the offers inside decide
 * whether it is active, while map movement slides it off and back without touching that. Start-up,
 * level changes and pages that want the right group all pass through OnLevelChangeResetButtons to
 * recheck the offers, and the wheel and free gold dialogs receive it as their callback. It can
 * also queue the piggy bank's popup.
 */
#include "map/main_screen/side_buttons.h"

#include <algorithm>

#include "core/scenes/global_master.h"
#include "data/records/storage_mgr.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "gameplay/level/open_level.h"
#include "map/levels/map_event.h"
#include "meta/free_gold/free_gold_dialog.h"
#include "meta/pig/pig_bank.h"
#include "meta/shop/shop_data_manager.h"
#include "meta/shop/shop_panel.h"
#include "meta/wheel/turntable_dialog.h"
#include "ui/panels/setting_panel.h"
#include "ui/popup/gui_manager.h"
#include "ui/tween/move_actions.h"

namespace popcove {
namespace {

constexpr float kSlideTime = 0.5f;

// Asks for the child's own flag, not ActiveInHierarchy, which would be false under a hidden group
// and keep that group from coming back.
bool HasActiveChild(const Object& group) {
  return std::ranges::any_of(group.Children(), [](const Object* child) { return child->Active(); });
}

}  // namespace

void MainSceneButtons::OnEnable() {
  InitScript::OnLevelChange.Add({this, &MainSceneButtons::OnLevelChangeResetButtons});
}

void MainSceneButtons::OnDisable() {
  InitScript::OnLevelChange.Remove({this, &MainSceneButtons::OnLevelChangeResetButtons});
}

void MainSceneButtons::Start() {
  instance = this;
  shopButton->onClick.Add(shopButtonClick);
  settingButton->onClick.Add(settingButtonClick);
  if (luckButton) luckButton->onClick.Add({this, &MainSceneButtons::OnLuckButtonClick});
  if (freeButton) freeButton->onClick.Add({this, &MainSceneButtons::OnFreeButtonClick});
  if (pigButton) pigButton->onClick.Add(OnPigButtonClick);
  mapEventListener->response.Add({this, &MainSceneButtons::OnMapMove});
  OnLevelChangeResetButtons();
  rightButtonsLocalPosition = rightButtons->LocalPosition();
}

void MainSceneButtons::shopButtonClick() { GUIManager::addPop<ShopPanel>().show(ShopOpenType::Click); }

void MainSceneButtons::showComs(const std::vector<ComType>& shown) {
  if (!instance) return;
  auto isShown = [&shown](ComType type) { return std::ranges::find(shown, type) != shown.end(); };
  for (const auto& [type, obj] : instance->coms) obj->Active(isShown(type));
  // Recorded before the reset below, which reads it. The reset is needed because the loop may have
  // switched on a right group that has no offer to show.
  instance->isRightWanted = isShown(ComType::Right);
  if (instance->isRightWanted) instance->OnLevelChangeResetButtons();
}

bool MainSceneButtons::IsShown(ComType type) {
  if (!instance || !instance->Self().ActiveInHierarchy()) return false;
  auto com = std::ranges::find(instance->coms, type, &ComData::type);
  return com != instance->coms.end() && com->obj && com->obj->ActiveInHierarchy();
}

void MainSceneButtons::OnLevelChangeResetButtons() {
  if (luckButton) luckButton->Self().Active(TurntableDialog::CanShow());
  if (freeButton) freeButton->Self().Active(FreeGoldDialog::CanShow());
  bool pig = PigBankDialog::CanShow();
  if (pigButton) pigButton->Self().Active(pig);
  // Comes after the offers are switched above, since the group is judged by the flags of its
  // children.
  rightButtons->Active(isRightWanted && HasActiveChild(*rightButtons));
  if (pig) CheckAndShowPig();
}

void MainSceneButtons::CheckAndShowPig() {
  constexpr char kFirstBuyable[] = "isFristPigShow";
  constexpr char kFirstFull[] = "isFristPigFullShow";
  PigBankData& bank = PigBankData::instance();
  bool canBuy = bank.IsCanBuy();
  if (pigButton) PigButtonBeckons(pigButton->Self(), canBuy);
  const char* flag = nullptr;
  // A missing flag reads as true, meaning not shown yet. One call adds at most one popup: a bank
  // that is both buyable and full for the first time uses up kFirstBuyable now, and kFirstFull on
  // a later reset if it is still full.
  if (StorageMgr::GetBool(kFirstBuyable, true) && canBuy) {
    flag = kFirstBuyable;
  } else if (StorageMgr::GetBool(kFirstFull, true) && bank.IsFull()) {
    flag = kFirstFull;
  }
  if (!flag) return;
  // Spent before the popup is added, so a reset in between cannot add a second one for the same
  // flag.
  StorageMgr::SetBool(flag, false);
  GUIManager::addAutoPop<PigBankDialog>().show(ShopOpenType::Click);
}

void MainSceneButtons::OnFreeButtonClick() {
  GUIManager::addPop<FreeGoldDialog>({this, &MainSceneButtons::OnLevelChangeResetButtons});
}

void MainSceneButtons::OnPigButtonClick() {
  constexpr int kPigRow = 14;
  GlobalMaster::LogEventTrack(
      "Shopping_Gift_Open",
      {{"ProductName", "goldPig"}, {"ProductId", ShopDataManager::getProductID(ShopDataManager::getCfg(kPigRow))}});
  GUIManager::addPop<PigBankDialog>().show(ShopOpenType::Click);
}

void MainSceneButtons::OnLuckButtonClick() {
  GUIManager::addPop<TurntableDialog>({this, &MainSceneButtons::OnLevelChangeResetButtons});
}

void MainSceneButtons::settingButtonClick() { GUIManager::addPop<SettingPanel>().show(SceneTypes::main); }

void MainSceneButtons::OnMapMove(bool show) {
  if (show == isShow) return;
  isShow = show;
  slide_.Kill();
  // Undoes whatever offset a stopped slide left, so that the new one starts from the rest position
  // taken in Start.
  rightButtons->LocalPosition(rightButtonsLocalPosition);
  slide_ = ActionMove::Move(*rightButtons, show ? ActionMove::RIGHT_IN : ActionMove::RIGHT_OUT, kSlideTime);
}

}  // namespace popcove
