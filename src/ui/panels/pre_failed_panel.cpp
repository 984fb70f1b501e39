#include "ui/panels/pre_failed_panel.h"

#include <fmt/core.h>

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "data/records/storage_mgr.h"
#include "engine/base/random.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "gameplay/board/game_event.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/level/level_data.h"
#include "meta/ads/ad_manager.h"
#include "meta/lives/physical_mgr.h"
#include "ui/level/menu_manager.h"
#include "ui/panels/help_items.h"
#include "ui/panels/level_report.h"
#include "ui/panels/quit_panel_collect_bubbles.h"

namespace popcove {
namespace {

constexpr char kFirstFailKey[] = "FristFail";
// Of the first, the second and every further continue in one play of a level.
constexpr std::array kPrices{300, 500, 1000};
constexpr int kFirstFailWithItem = 2;
constexpr float kCloseDelay = 2;
constexpr float kCloseFadeTime = 1;

void RaiseDifficulty() {
  creatorBall& grid = *creatorBall::Instance;
  float step = creatorBall::RatioDif[Random::Range(0, creatorBall::RatioDif.size())];
  grid.PlayerDifficultyLevel(grid.PlayerDifficultyLevel() + step);
}

}  // namespace

void PreFailedPanel::setup() {
  RaiseDifficulty();
  isGameFristShow = StorageMgr::GetBool(kFirstFailKey, true);
  if (isGameFristShow) {
    StorageMgr::SetBool(kFirstFailKey, false);
  } else {
    ++Global::LevelFailTimes;
    needGold = kPrices[std::min<int>(Global::LevelFailTimes, kPrices.size()) - 1];
  }
  ++Global::LevelFailTotalTimes;
  GlobalMaster::LogEventTrack(
      "Level_Fail",
      {{"LevelId", PlayedLevel()}, {"Failnum", Global::LevelFailTimes}, {"IsNew", GlobalMaster::IsNew()}});
  InitUI();
  // A level entered without spending a life costs none to give up.
  if (!PhysicalMgr::lifeInPlay) tipText->Text("Keep playing, or try again.");
}

void PreFailedPanel::InitUI() {
  SetHelpItem();
  showText->Text(fmt::format("Add {} Moves", Global::pConfigurer->nPreFailedBuyMoves));
  adButtonText->Text(fmt::format("+{}", Global::pConfigurer->npreFailedAdMoves));
  buyButtonText->Text(std::to_string(needGold));
  buyButtonFree->Active(isGameFristShow);
  buyButtonBuy->Active(!isGameFristShow);

  bool videoUsed = std::ranges::count(Global::lsAdReviveLevelIds, PlayedLevel()) > 0;
  adButton->Active(!isGameFristShow && !videoUsed);
  adPartObj->Active(!isGameFristShow && videoUsed && AdManager::instance->CanShowRewardVideo());

  buyButton->onClick.Add({this, &PreFailedPanel::OnBuyButtonClick});
  adButton->onClick.Add({this, &PreFailedPanel::OnAdButtonClick});
  closeButton->onClick.Add({this, &PreFailedPanel::GiveUp});
  SetCloseButtonShow();
}

void PreFailedPanel::SetHelpItem() {
  if (Global::LevelFailTimes < kFirstFailWithItem) return;
  gameHelpType = GameEvent::FailureHelp(Global::LevelFailTimes - kFirstFailWithItem + 1);
  helpItemIconImage->Picture(HelpItemIcon(gameHelpType));
  helpItemIconImage->Active(true);
}

void PreFailedPanel::SetCloseButtonShow() {
  HideCloseButton();
  reveal_ = StartRoutine(RevealCloseButton());
}

void PreFailedPanel::HideCloseButton() {
  reveal_.Stop();
  auto& group = closeButton->Self().GetOrAdd<CanvasGroup>();
  Tweens::Kill(group);
  group.Alpha(0);
  closeButton->Active(false);
}

Routine PreFailedPanel::RevealCloseButton() {
  co_await Seconds(kCloseDelay);
  closeButton->Active(true);
  Tweens::Fade(*closeButton->Get<CanvasGroup>(), 1, kCloseFadeTime);
}

void PreFailedPanel::OnBuyButtonClick() {
  if (!DB::User_->changeItem(MyItemType::Gold, -needGold, "GoldRevive")) {
    HideCloseButton();
    return MenuManager::AutoShowShopOrGoldPig(ShopOpenType::GameFail, {this, &PreFailedPanel::SetCloseButtonShow});
  }
  if (gameHelpType != GameHelpType::None) GameEvent::lsGameHelpType.push_back(gameHelpType);
  Revive(Global::pConfigurer->nPreFailedBuyMoves, "Coins", Global::LevelFailTimes);
}

void PreFailedPanel::OnAdButtonClick() {
  auto revive = [this](const std::string& answer) {
    if (!AdManager::IsPaid(answer)) return;
    Global::lsAdReviveLevelIds.push_back(PlayedLevel());
    Revive(Global::pConfigurer->npreFailedAdMoves, "AdRevive", 1);
  };
  AdManager::instance->ShowRewardedVideo({this, revive}, "AdRevival");
}

void PreFailedPanel::Revive(int moves, const char* reviveType, int reviveNums) {
  Global::AddItemAddStepsNum();
  LevelData::LimitAmount(LevelData::LimitAmount() + moves);
  isGameOver = false;
  close();
  GlobalMaster::LogEventTrack("Level_Revive", {{"LevelId", PlayedLevel()},
                                               {"ReviveType", reviveType},
                                               {"ReviveNums", reviveNums},
                                               {"FailType", "StepsOut"},
                                               {"Steps", Global::LevelSteps},
                                               {"IsNew", GlobalMaster::IsNew()},
                                               {"BubblesLeft", BubblesLeft()}});
  GameEvent::GameStatus(GameState::Revive);
}

void PreFailedPanel::GiveUp() { QuitPanelCollectBubbles::AskBefore(*this, {this, &BasePop::close}); }

void PreFailedPanel::performClose() {
  BasePop::performClose();
  if (isGameOver) GameEvent::GameStatus(GameState::GameOver);
}

}  // namespace popcove
