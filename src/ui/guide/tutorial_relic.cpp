/*
 * Decides by the page on show what becomes of the relic picture: half a second after opening it
 * stays on the relic page, acts as its next button on the map, and just closes elsewhere.
 */
#include "ui/guide/tutorial_relic.h"

#include "core/timing/timer.h"
#include "data/records/db.h"
#include "data/records/old_data_manager.h"
#include "engine/widgets/button.h"
#include "map/main_screen/bottom_bar.h"
#include "ui/panels/start_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

void TutorialRelic::setup() {
  CloseOn(maskCloseButton);
  CloseOn(closeButton);
  if (nextButton) {
    nextButton->onClick.Add(showNextLevel);
    CloseOn(nextButton);
  }
  After(kAutoCloseDelay, {this, &TutorialRelic::AutoClose});
}

void TutorialRelic::AutoClose() {
  if (BaseLayer::LayerNow == MainLayer::Ancient) return;
  Self().Active(false);
  // Raising the click runs what setup added to the button, showNextLevel and the closing, so
  // close() is not called here.
  if (BaseLayer::LayerNow == MainLayer::Map && nextButton) return nextButton->onClick.Raise();
  close();
}

void TutorialRelic::showNextLevel() {
  if (OldDataManager::GetFirstEnterAncient()) return;
  OldDataManager::SetFirstEnterAncient(true);
  if (MainSceneBottom::ins && MainSceneBottom::ins->homeButton) MainSceneBottom::ins->homeButton->OnBottomButtonClick();
  // Captures nothing of the panel, which is closing by the time this runs a second later.
  GTimer::ins().addDelayForceExecute([] { GUIManager::addPop<StartPanel>().show(DB::Other_->MaxLevel(), true); },
                                     kStartPanelDelay);
}

}  // namespace popcove
