#include "map/main_screen/main_scene.h"

#include "core/media/music_base.h"
#include "core/scenes/global.h"
#include "data/records/db.h"
#include "homeland/relics/reveal_popup.h"
#include "map/main_screen/bottom_bar.h"
#include "map/main_screen/pages.h"
#include "map/main_screen/side_buttons.h"
#include "meta/activities/activity_store.h"
#include "meta/daily/daily_bonus_dialog.h"
#include "meta/daily/sign_in_mgr.h"
#include "ui/guide/process_mgr.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

void MainScene::Start() {
  sceneType = SceneTypes::main;
  BaseScene::Start();
  if (MusicBase::instance) MusicBase::instance->Play(MusicBase::Type::Main);

  GUIManager::changeLayer<MainSceneMapLayer>();
  GUIManager::addLayerPlugin<MainSceneButtons>();
  GUIManager::addLayerBottom<MainSceneBottom>();
  Global::gProcessMgr->CheckAndExecuteProcessDetail(StepTrigger::Map, DB::Other_->OpenLevel());
  if (SignInMgr::CanShow()) GUIManager::addAutoPop<DailyBonusDialog>();
  RevealRelicFinds();
  DBActivity::ins();
}

void MainScene::RevealRelicFinds() {
  // A level's first win leaves time to watch the head walk on.
  constexpr float kAfterFirstWin = 1.8f;
  const auto& queue = DB::Ancient_->CacheReward;
  // The way back from a bonus level leads to the relic page, which shows them itself.
  if (Global::StartLevelType == GameStartType::Bonus || queue.Count() == 0) return;
  if (queue.Item(0)._isFirst) {
    After(kAfterFirstWin, ShowGetItemChip::tryShow);
  } else {
    ShowGetItemChip::tryShow();
  }
}

}  // namespace popcove
