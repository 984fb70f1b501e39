#include "map/main_screen/side_buttons.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "gameplay/level/open_level.h"
#include "map/levels/map_event.h"
#include "meta/shop/shop_panel.h"
#include "meta/wheel/turntable_dialog.h"
#include "ui/panels/setting_panel.h"
#include "ui/popup/gui_manager.h"
#include "ui/tween/move_actions.h"

namespace popcove {
namespace {

constexpr float kSlideTime = 0.5f;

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
  mapEventListener->response.Add({this, &MainSceneButtons::OnMapMove});
  OnLevelChangeResetButtons();
  rightButtonsLocalPosition = rightButtons->LocalPosition();
}

void MainSceneButtons::shopButtonClick() { GUIManager::addPop<ShopPanel>().show(ShopOpenType::Click); }

void MainSceneButtons::showComs(const std::vector<ComType>& shown) {
  if (!instance) return;
  auto isShown = [&shown](ComType type) { return std::ranges::find(shown, type) != shown.end(); };
  for (const auto& [type, obj] : instance->coms) obj->Active(isShown(type));
  instance->isRightWanted = isShown(ComType::Right);
  if (instance->isRightWanted) instance->OnLevelChangeResetButtons();
}

void MainSceneButtons::OnLevelChangeResetButtons() {
  if (luckButton) luckButton->Self().Active(TurntableDialog::CanShow());
  rightButtons->Active(isRightWanted && HasActiveChild(*rightButtons));
}

void MainSceneButtons::OnLuckButtonClick() {
  GUIManager::addPop<TurntableDialog>({this, &MainSceneButtons::OnLevelChangeResetButtons});
}

void MainSceneButtons::settingButtonClick() { GUIManager::addPop<SettingPanel>().show(SceneTypes::main); }

void MainSceneButtons::OnMapMove(bool show) {
  if (show == isShow) return;
  isShow = show;
  slide_.Kill();
  rightButtons->LocalPosition(rightButtonsLocalPosition);
  slide_ = ActionMove::Move(*rightButtons, show ? ActionMove::RIGHT_IN : ActionMove::RIGHT_OUT, kSlideTime);
}

}  // namespace popcove
