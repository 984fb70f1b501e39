#include "ui/level/menu_manager.h"

#include "core/scenes/global.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/level/level_data.h"
#include "meta/lives/physical_mgr.h"
#include "ui/level/pre_play_banner.h"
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

void MenuManager::OnStatusChanged(GameState status) {
  switch (status) {
    case GameState::PrePlayBanner:
      GUIManager::addPop<PrePlayBanner>();
      break;
    default:
      break;
  }
}

}  // namespace popcove
