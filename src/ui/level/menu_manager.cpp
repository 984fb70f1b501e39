#include "ui/level/menu_manager.h"

#include "core/scenes/global.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/level/battle_data.h"
#include "gameplay/level/level_data.h"
#include "meta/free_gold/free_gold_dialog.h"
#include "meta/lives/physical_mgr.h"
#include "meta/shop/shop_panel.h"
#include "meta/wheel/turntable_dialog.h"
#include "ui/guide/tutorial_panel.h"
#include "ui/level/pre_play_banner.h"
#include "ui/panels/pre_failed_panel.h"
#include "ui/panels/random_item_dialog.h"
#include "ui/panels/setting_panel.h"
#include "ui/panels/show_help_panel.h"
#include "ui/panels/start_panel.h"
#include "ui/panels/win_panel.h"
#include "ui/popup/gui_manager.h"
#include "ui/popup/message_panel.h"

namespace popcove {
namespace {

void LeaveBrokenLevel() {
  PhysicalMgr::instance->AddPhysicalMore(1);
  auto backToMap = [] {
    Global::gBonusLevelShapeId = 0;
    Global::StartLevelType = GameStartType::Start;
    GUIManager::changeScene(SceneTypes::main);
  };
  GUIManager::addPop<PopCommon>(backToMap).show("Sorry, this level could not be loaded.");
}

}  // namespace

void MenuManager::OnCreate() {
  menuTrans = Self();
  GameEvent::OnStatus.Add({this, &MenuManager::OnStatusChanged});
}

void MenuManager::Start() {
  if (mainscript::Instance && LevelData::GetTarget() == TargetType::None) LeaveBrokenLevel();
}

void MenuManager::OnDestroy() {
  menuTrans = nullptr;
  GameEvent::OnStatus.Remove({this, &MenuManager::OnStatusChanged});
}

void MenuManager::ShowRandomItemDialog() {
  if (RandomItemDialog::CanShow()) {
    GUIManager::addPop<RandomItemDialog>();
  } else {
    Global::SetItemStartType("None");
  }
  RandomItemDialog::LevelAccumulation();
}

void MenuManager::WhenShopOrGoldPigClose(ShopOpenType reason) {
  if (reason == ShopOpenType::INVALID || reason == ShopOpenType::Click || reason == ShopOpenType::GameFail) return;
  if (TurntableDialog::CanShow()) {
    GUIManager::addPop<TurntableDialog>();
  } else if (FreeGoldDialog::CanShow()) {
    GUIManager::addPop<FreeGoldDialog>();
  }
}

void MenuManager::ShowTutorialPanel(const std::string& name) {
  GUIManager::addAutoPopByName<TutorialPanel>("Prefabs/Tutorial/" + name);
}

void MenuManager::AutoShowShopOrGoldPig(ShopOpenType reason, const Action& closeAction) {
  GUIManager::addPop<ShopPanel>(closeAction).show(reason);
}

void MenuManager::OnStatusChanged(GameState status) {
  switch (status) {
    case GameState::PrePlayBanner:
      GUIManager::addPop<PrePlayBanner>();
      break;
    case GameState::ShowHelp:
      GUIManager::addPop<ShowHelpPanel>();
      break;
    case GameState::Pause:
      GUIManager::addPop<SettingPanel>().show(SceneTypes::game);
      break;
    case GameState::WinMenu:
      BattleData::flush();
      GUIManager::addPop<WinPanel>();
      RandomItemDialog::isLastGameFail = false;
      break;
    case GameState::PreFailed:
      GUIManager::addPop<PreFailedPanel>();
      break;
    case GameState::GameOver:
      StartPanel::ShowAfterGameOver();
      break;
    default:
      break;
  }
}

}  // namespace popcove
