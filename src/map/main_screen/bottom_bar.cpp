/*
 * Keeps one page button selected and turns the main screen to that button's page. A press is
 * handled in BottomButton, which marks itself and runs its open action from here, then calls
 * OnBottomButtonClick so that the bar can release the previous button. The open actions change the
 * layer and pass along which side-button groups suit the new page. Level changes and relic events
 * come in from outside and refresh the lock and the red dot.
 */
#include "map/main_screen/bottom_bar.h"

#include <fmt/core.h>

#include "core/events/event_bus.h"
#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/draw/label.h"
#include "gameplay/level/open_level.h"
#include "homeland/relics/ancient.h"
#include "map/main_screen/pages.h"
#include "map/main_screen/side_buttons.h"
#include "meta/shop/shop_panel.h"
#include "ui/popup/gui_manager.h"
#include "ui/tween/move_actions.h"

namespace popcove {
namespace {

using enum MainSceneButtons::ComType;

constexpr float kSlideDistance = 160;
constexpr float kSlideTime = 0.1f;

void ShowMapWidgets() { MainSceneButtons::showComs({Energy, Gold, Setting, Right, Left, Top}); }

}  // namespace

void MainSceneBottom::OnEnable() {
  OnLevelChangeResetButtons();
  InitScript::OnLevelChange.Add({this, &MainSceneBottom::OnLevelChangeResetButtons});
}

void MainSceneBottom::OnDisable() {
  InitScript::OnLevelChange.Remove({this, &MainSceneBottom::OnLevelChangeResetButtons});
}

void MainSceneBottom::Start() {
  oldPos = Self().LocalPosition();
  ins = this;

  const Callback<BottomButton&> select{this, &MainSceneBottom::OnBottomButtonClick};
  // The actions must be in place before the home press below, which runs that button's action and
  // the select callback at once.
  islandButton->SetAction(OnIslandButtonClick, select);
  homeButton->SetAction(OnHomeButtonClick, select);
  ancientButton->SetAction(OnAncientButtonClick, select);
  shopButton->SetAction(OnShopButtonClick, select);

  // The map is the current page already, so the press only marks its button.
  homeButton->OnBottomButtonClick();
  ShowMapWidgets();

  ancientRedPointCheck();
  for (EEventName event : {EEventName::AncientChipRed, EEventName::AncientPhotoRed})
    EEvent::Register(event, {this, [this](EEvent::Param) { ancientRedPointCheck(); }});
}

void MainSceneBottom::ancientRedPointCheck() {
  // The dot stays off on the relic page itself, whatever news there is.
  ancientRed->Active(BaseLayer::LayerNow != MainLayer::Ancient && DB::Ancient_->HasNews());
}

void MainSceneBottom::OnLevelChangeResetButtons() {
  const int unlockLevel = Global::pConfigurer->nAncientUnlockLevel;
  // The unlock level itself counts: if it is 20, a MaxLevel of 20 opens the button and 19 does
  // not.
  ancientButton->setUnlock(DB::Other_->MaxLevel() >= unlockLevel);
  ancientTip->Text(fmt::format("Unlocks at level {}", unlockLevel));
}

void MainSceneBottom::OnBottomButtonClick(BottomButton& button) {
  // Without this return, a repeated press would make the selected button release itself.
  if (oldBottomButton.Get() == &button) return;
  if (oldBottomButton) oldBottomButton->ChangeState(false);
  oldBottomButton = button;
}

void MainSceneBottom::Slide(bool in) {
  if (isShow == in) return;
  isShow = in;
  slide_.Kill();
  // A killed slide may leave the bar partway, so it goes back to its rest position before the next
  // slide begins, in either direction.
  Self().LocalPosition(oldPos);
  slide_ = ActionMove::MoveByHeightWidth(Self(), kSlideDistance, 0, in ? ActionMove::DOWN_IN : ActionMove::DOWN_OUT,
                                         kSlideTime);
}

void MainSceneBottom::OnHomeButtonClick() { GUIManager::changeLayer<MainSceneMapLayer>({}, ShowMapWidgets); }

void MainSceneBottom::OnShopButtonClick() {
  GUIManager::changeLayer<ShopPanelLayer>({}, [] { MainSceneButtons::showComs({Energy, Gold}); });
}

void MainSceneBottom::OnIslandButtonClick() {
  auto& page = GUIManager::changeLayer<MainSceneIslandLayer>({}, [] { MainSceneButtons::showComs({Gold}); });
  if (page.gameIsland) page.gameIsland->showIsland(IslandMode::Self);
}

void MainSceneBottom::OnAncientButtonClick() {
  Global::IsOpenAncientByNavigation = true;
  GUIManager::changeLayer<MainSceneAncientLayer>({}, [] { MainSceneButtons::showComs({Star, Gold}); });
}

}  // namespace popcove
