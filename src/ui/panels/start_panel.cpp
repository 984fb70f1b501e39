#include "ui/panels/start_panel.h"

#include "core/media/music_base.h"
#include "core/media/sound_base.h"
#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "core/scenes/startup_tables.h"
#include "data/records/db.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "gameplay/board/game_event.h"
#include "gameplay/level/goal.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/open_level.h"
#include "map/levels/map_event.h"
#include "map/main_screen/side_buttons.h"
#include "meta/ads/ad_manager.h"
#include "meta/lives/physical_mgr.h"
#include "ui/level/goal_picture.h"
#include "ui/panels/help_items.h"
#include "ui/panels/level_report.h"
#include "ui/panels/random_item_dialog.h"
#include "ui/panels/show_help_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr Vec2 kPanelWithHelp{520, 698};
constexpr Vec2 kButtonWithHelp{180, 78};

}  // namespace

void StartPanel::ShowAfterGameOver() {
  GUIManager::addPop<StartPanel>().show(DB::Other_->OpenLevel(), false);
  RandomItemDialog::isLastGameFail = true;
}

void StartPanel::show(int levelId, bool start) {
  levelInfo = DB::Level_->GetLevelInfo(levelId);
  isStart = start;
}

void StartPanel::setup() {
  levelText->Text(LevelTitle(DB::Other_->OpenLevel()));
  startButton->onClick.Add({this, &StartPanel::OnStartButtonClick});
  CloseOn(closeButton);
  helpAdButton->onClick.Add({this, &StartPanel::OnUseHelpAdButton});
  MapEvent::Shared().Raise(false);
  SetUI();
}

void StartPanel::OnDestroy() {
  MapEvent::Shared().Raise(true);
  if (!Scenes::IsUnloading()) GUIManager::findRemoveAutoPop<StartPanel>();
}

void StartPanel::SetUI() {
  typeIconObj->Active(ShowNodeLook());
  LevelData::GetActualLevel(DB::Other_->OpenLevel());
  const LevelCfgData* row = LevelData::levelCfgData;
  // The goal texts go by the goal, which the table numbers otherwise.
  if (TargetType goal = row ? GoalOfTableTarget(row->target) : TargetType::None; goal != TargetType::None) {
    targetText->Text(Global::GetLevelTextDes(static_cast<int>(goal)));
    targetIcon->Picture(GoalPicture(goal));
  }
  startLook->Active(isStart);
  restartLook->Active(!isStart);
  if (!isStart) return ShowFailure();
  if (row && row->isHelp != 0) ShowHelpItem(row->helpItems);
  ShowStar();
}

void StartPanel::ShowHelpItem(const std::string& names) {
  bgImage->Self().Size(kPanelWithHelp);
  startButton->Self().Size(kButtonWithHelp);
  helpRootObj->Parent()->Active(true);
  gameHelpTypes = ParseHelpItems(names);
  for (GameHelpType item : gameHelpTypes) AddHelpItem(helpItemPre, *helpRootObj, item);
}

void StartPanel::ShowStar() {
  for (int i = 0; i < std::min(levelInfo->starCount, static_cast<int>(stars.size())); ++i) stars[i]->Active(true);
}

void StartPanel::ShowFailure() {
  if (MusicBase::instance) MusicBase::instance->pause();
  SoundBase::Play(&SoundBase::fail);
  startButtonText->Text("Restart");
  GlobalMaster::LogEventTrack("Level_End", LevelLostReport());
  ReportLifeUsed(PlayedLevel(), "Faild");
  // A level entered straight from the win panel of the one before cost no life, and none is shown lost: the verdict
  // takes the middle alone.
  const bool costLife = std::exchange(PhysicalMgr::lifeInPlay, false);
  lifeLost->Active(costLife);
  if (!costLife) verdict->AnchoredPosition({0, verdict->AnchoredPosition().y});
}

void StartPanel::OnStartButtonClick() {
  if (!PhysicalMgr::instance->DeductionPhysical(1, isStart)) {
    Log::Info("live is not enought");
    return close();
  }
  PhysicalMgr::lifeInPlay = true;
  isClickStart = true;
  close();
  if (isStart) MainSceneButtons::showComs({});
  Global::StartLevelType = isStart ? GameStartType::Start : GameStartType::Retry;
  if (isStart && InitScript::Instance && InitScript::Instance->canPlayLevelInterstitial()) {
    AdManager::instance->ShowInterstitial(&StartPanel::ShowRemoveAdDialog, "LevelStart");
  }
  GameEvent::GameStatus(GameState::PlayMenu);
  GUIManager::changeScene(SceneTypes::game);
}

void StartPanel::ShowRemoveAdDialog() {
  if (InitScript::Instance) InitScript::Instance->clearInterstitialLevelRecord();
  Global::CheckShowRemoveAdDialog = true;
}

// The items stay queued for the next level when this one cannot start for want of a life.
void StartPanel::OnUseHelpAdButton() {
  auto startWithHelp = [this](const std::string& answer) {
    if (!AdManager::IsPaid(answer)) return;
    ShowHelpPanel::UseType = "AdBooste";
    GameEvent::lsGameHelpType = gameHelpTypes;
    OnStartButtonClick();
  };
  AdManager::instance->ShowRewardedVideo({this, startWithHelp}, "ADBooster");
}

}  // namespace popcove
