#include "ui/panels/random_item_dialog.h"

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "engine/widgets/button.h"
#include "gameplay/board/game_event.h"
#include "meta/ads/ad_manager.h"
#include "ui/panels/help_items.h"
#include "ui/panels/level_report.h"
#include "ui/panels/show_help_panel.h"

namespace popcove {

bool RandomItemDialog::CanShow() {
  return isCanShow && isLastGameFail && showTimes >= kStartsBetweenShowings && closeLevelId != PlayedLevel() &&
         AdManager::instance->CanShowRewardVideo() && PlayedLevel() > Global::pConfigurer->nShowRandomItemLevel;
}

void RandomItemDialog::LevelAccumulation() {
  if (isShowed) ++showTimes;
}

void RandomItemDialog::setup() {
  isShowed = true;
  showTimes = 0;
  adGetButton->onClick.Add({this, &RandomItemDialog::OnAdGetButtonClick});
  CloseOn(closeButton);
}

void RandomItemDialog::OnAdGetButtonClick() {
  auto giveItem = [this](const std::string& answer) {
    if (!AdManager::IsPaid(answer)) return;
    close();
    GameEvent::lsGameHelpType.push_back(DrawHelpItem(2));
    ShowHelpPanel::UseType = "Random";
    Global::SetItemStartType("Random");
    GameEvent::GameStatus(GameState::ShowHelp);
  };
  AdManager::instance->ShowRewardedVideo({this, giveItem}, "AdRandom");
}

void RandomItemDialog::performClose() {
  BasePop::performClose();
  Global::SetItemStartType("None");
  if (closeLevelId != 0) {
    isCanShow = false;
  } else {
    closeLevelId = PlayedLevel();
  }
}

}  // namespace popcove
