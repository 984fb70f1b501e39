/*
 * Starts a relic's bonus level from its button: logs the entry, closes the level for the
 * cool-down, draws one of the layouts and changes to the game scene.
 */
#include "homeland/relics/bonus_start_panel.h"

#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "data/records/db.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/widgets/button.h"
#include "homeland/relics/ancient.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

void StartPanelRewardLevel::setup() {
  startButton->onClick.Add({this, &StartPanelRewardLevel::OnStartButtonClick});
  CloseOn(closeButton);
}

void StartPanelRewardLevel::OnStartButtonClick() {
  const auto& layouts = Global::lsLevelCfgBonusDatas;
  // Tested before anything else, so that the cool-down isn't spent on a level that can't start and
  // the draw below has something to pick from.
  if (layouts.empty()) return Log::Error("There is no bonus level to start");

  LogRelic_Build::log(ancientId, LogRelic_Build::OperationType::bonusin, rr);
  DB::Ancient_->setRewardLevelTimer(ancientId, false);
  Global::gBonusLevelShapeId = layouts[Random::Range(0, static_cast<int>(layouts.size()))].shape;
  close();
  GUIManager::changeScene(SceneTypes::game);
}

}  // namespace popcove
