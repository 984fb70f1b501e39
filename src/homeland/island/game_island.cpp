#include "homeland/island/game_island.h"

#include "homeland/island/island_panel.h"
#include "homeland/island/island_popups.h"
#include "homeland/island/island_rules.h"
#include "homeland/island/island_store.h"
#include "homeland/slot/slot_game.h"
#include "map/main_screen/bottom_bar.h"
#include "ui/popup/gui_manager.h"
#include "ui/popup/loading_mask.h"

namespace popcove {

void GameIsland::showIsland(IslandMode mode) {
  initCheck();
  DBIsland& store = DBIsland::ins();
  std::shared_ptr<Homeland::UserData> user = store.getUserData();
  std::shared_ptr<IslandData> island =
      mode == IslandMode::Self ? store.getNewestIslandData() : DataManagerIsland::getRobotIslandData(user);
  if (!island) return LeaveForSlotMachine();
  IslandPanel::show(Self(), mode, user, island);
}

void GameIsland::initCheck() {
  if (std::exchange(initFlag, true)) return;
  ins = this;
  DBIsland::ins().onIslandUpgrade.Add({this, &GameIsland::onIslandUpgrade});
  DBIsland::ins().islandCheckUpgrade();
  // An island may have been completed while no island page was there to see it: the last upgrade's check runs 3 s
  // later, by which time the player may have gone to the slot machine, or the game may have been killed.
  onIslandUpgrade(0);
}

void GameIsland::onIslandUpgrade(int) {
  if (DBIsland::ins().TakeCelebration()) PopIslandUpgrade::show(DBIsland::ins().getNewestIslandData());
}

void GameIsland::LeaveForSlotMachine() {
  constexpr float kFadeTime = 0.3f;
  if (std::exchange(leaving_, true)) return;
  LoadingMask::showAndHide(kFadeTime, {this, [this] {
                                         Self().Destroy();
                                         if (MainSceneBottom::ins) MainSceneBottom::ins->show();
                                         GUIManager::addPop<SlotGame>();
                                       }});
}

}  // namespace popcove
