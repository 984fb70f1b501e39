#include "map/main_screen/main_scene.h"

#include "core/media/music_base.h"
#include "map/main_screen/bottom_bar.h"
#include "map/main_screen/pages.h"
#include "map/main_screen/side_buttons.h"
#include "meta/activities/activity_store.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

void MainScene::Start() {
  sceneType = SceneTypes::main;
  BaseScene::Start();
  if (MusicBase::instance) MusicBase::instance->Play(MusicBase::Type::Main);

  GUIManager::changeLayer<MainSceneMapLayer>();
  GUIManager::addLayerPlugin<MainSceneButtons>();
  GUIManager::addLayerBottom<MainSceneBottom>();
  DBActivity::ins();
}

}  // namespace popcove
