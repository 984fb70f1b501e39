#include "map/levels/map_manager.h"

#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "map/main_screen/bottom_bar.h"
#include "map/main_screen/bottom_button.h"
#include "ui/panels/start_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// From the start of the head's walk.
constexpr float kStarGrowthTime = 0.5f;

void ShowPages(MapScroll& scroll, int bestLevel, int levelInView, bool isReverseOrder) {
  auto pages = MapModel::CreateList(MapGlobal::instance().cf_MapNodeInfos, bestLevel, isReverseOrder);
  scroll.init(std::move(pages).value_or(std::vector<MapModel>{}), levelInView);
}

void AppendPage(MapScroll& scroll, int bestLevel, bool isReverseOrder) {
  const int id = scroll.GetNextPageId(isReverseOrder);
  Log::Info("NextPage  :{}", id);
  if (auto page = MapModel::CreateMapModelByPageId(MapGlobal::instance().cf_MapNodeInfos, id, isReverseOrder))
    scroll.AddNextPage(std::move(*page), bestLevel);
}

}  // namespace

void MapManager::Start() {
  MapGlobal::instance().Init();
  StartRoutine(ShowLevelMap());
}

// A map left before its playback is over (another page, or a level) must not keep the popups held back for good.
// With the scene going, nothing queued may be shown.
void MapManager::OnDestroy() {
  if (!std::exchange(playingBack_, false)) return;
  if (Scenes::IsUnloading()) {
    GUIManager::isCanAutoPop = true;
  } else {
    GUIManager::SetAutoPopState(true);
  }
}

Routine MapManager::ShowLevelMap() {
  playingBack_ = true;
  GUIManager::SetAutoPopState(false);
  BlockInput(true);
  Level& record = *DB::Level_;
  record.openLevelId = std::max(MapGlobal::BestLevel() - (record.isMaxLevelChange ? 1 : 0), 1);
  ShowPages(*ms, MapGlobal::BestLevel(), MapGlobal::OpenLevel(), isReverseOrder);
  // The nodes read the star mark when they start, which is in this frame or the next.
  co_await NextFrame();
  co_await EndOfFrame();

  if (record.isMaxLevelChange) {
    co_await WalkToBestLevel();
  } else {
    record.DoStarChange();
  }
  if (Global::StartLevelType == GameStartType::Restart) ReopenQuitLevel();

  Log::Info("map scroll  SetAutoPopState true  ");
  playingBack_ = false;
  GUIManager::SetAutoPopState(true);
  BlockInput(false);
  if (Global::StartLevelType == GameStartType::Bonus) ReturnToRelics();
}

// A drag on the mask would reach the scroll that it is part of.
void MapManager::BlockInput(bool on) {
  Mask->Active(on);
  ms->draggable = !on;
}

Routine MapManager::WalkToBestLevel() {
  Level& record = *DB::Level_;
  co_await Seconds(waitForShowStarTime);
  record.DoMaxLevelChangeMove(MapGlobal::BestLevel());
  co_await Seconds(kStarGrowthTime);
  record.DoStarChange();
  if (std::exchange(record.isPageChange, false)) ms->ResetTop();

  if (Global::StartLevelType == GameStartType::Next && record.isNeedAutoPlay) {
    co_await Seconds(Global::headMoveTime + Global::headJumpTime);
    record.DoAutoPlay();
  }
  record.isMaxLevelChange = false;
}

void MapManager::ReopenQuitLevel() {
  GUIManager::addAutoPop<StartPanel>().show(MapGlobal::OpenLevel(), true);
  Global::StartLevelType = GameStartType::Start;
}

void MapManager::ReturnToRelics() {
  if (MainSceneBottom::ins) MainSceneBottom::ins->ancientButton->OnBottomButtonClick();
  Global::StartLevelType = GameStartType::Start;
}

void MapManager::NextPage() { AppendPage(*ms, MapGlobal::BestLevel(), isReverseOrder); }

void Test::Start() {
  MapGlobal::instance().Init();
  ShowPages(*ms, maxLevel, maxLevel, isReverseOrder);
}

void Test::NextPage() { AppendPage(*ms, maxLevel, isReverseOrder); }

}  // namespace popcove
