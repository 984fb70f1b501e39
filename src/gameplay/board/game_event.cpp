#include "gameplay/board/game_event.h"

#include <algorithm>

#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "gameplay/board/board.h"
#include "gameplay/extras/boost_variables.h"
#include "gameplay/grid/grid_builder.h"
#include "meta/ads/ad_manager.h"
#include "meta/shop/remove_ads_dialog.h"
#include "ui/guide/tutorial_mgr.h"
#include "ui/level/menu_manager.h"
#include "ui/level/pre_play_banner.h"
#include "ui/panels/show_help_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// Keeps the tap that closed a popup from becoming a shot.
constexpr float kGraceAfterPopup = 1;

bool IsLoss(GameState status) {
  return status == GameState::OutOfMoves || status == GameState::PreFailed || status == GameState::GameOver;
}

}  // namespace

void GameEvent::OnCreate() {
  if (Instance) return Self().Destroy();
  Instance = this;
}

void GameEvent::OnEnable() { Scenes::OnLoaded().Add({this, &GameEvent::OnLevelFinishedLoading}); }
void GameEvent::OnDisable() { Scenes::OnLoaded().Remove({this, &GameEvent::OnLevelFinishedLoading}); }

void GameEvent::OnLevelFinishedLoading(const std::string& scene) {
  if (scene == "main") GameStatus(GameState::Map);
  if (scene == "game") OnEnterGame.Raise();
}

GameHelpType GameEvent::FailureHelp(int key) {
  return dicGameFaileHelp.at(std::clamp(key, dicGameFaileHelp.begin()->first, dicGameFaileHelp.rbegin()->first));
}

void GameEvent::ShowPreTutorial() {
  GUIManager::addPop<PrePlayBanner>().isAutoPop = false;
  if (AdManager::instance) AdManager::instance->hideBanner();
}

void GameEvent::GameStatus(GameState status) {
  if (!Instance || status == Instance->gameStatus) return;
  // A level whose win has begun is decided: no loss may follow, nor open its panels over the celebration.
  if (Instance->winStarted && IsLoss(status)) return Log::Info("{} after the win is ignored", NameOf(status));
  Instance->Change(status);
}

bool GameEvent::IsWinDecided() { return HasWon() || (creatorBall::Instance && creatorBall::Instance->Won()); }

void GameEvent::Unblock() {
  if (GameStatus() == GameState::BlockedGame) GameStatus(GameState::Playing);
}

void GameEvent::Change(GameState status) {
  oldStatus = gameStatus;
  status = React(status);
  Log::Info("{}", NameOf(status));
  OnStatus.Raise(status);
  if (status == GameState::Playing && oldStatus == GameState::BlockedGame) NextTurn();
  grace_.Stop();
  if (status == GameState::WaitAfterClose) grace_ = StartRoutine(WaitAfterClose());
  gameStatus = status;
}

// Answers the status to go to, which for the two hand-overs is not the one asked for.
GameState GameEvent::React(GameState status) {
  using enum GameState;
  switch (status) {
    case Map:
      if (DB::Other_->Won()) DB::Other_->Won(false);
      OnMapState.Raise();
      break;
    case OutOfMoves:
      if (creatorBall::Instance) StartRoutine(creatorBall::Instance->LoseAction());
      break;
    case GameOver:
      BoostVariables::ResetBoosts();
      break;
    case WinProccess:
      mainscript::StopControl = true;
      BoostVariables::ResetBoosts();
      if (creatorBall::Instance && !std::exchange(winStarted, true)) StartRoutine(creatorBall::Instance->WinAction());
      break;
    case Tutorial:
      return HandOverFromTutorial();
    case Revive:
      if (lsGameHelpType.empty()) return GameState::WaitAfterClose;
      ShowHelpPanel::UseType = "ReviveBonus";
      return ShowHelp;
    default:
      break;
  }
  return status;
}

GameState GameEvent::HandOverFromTutorial() {
  gameStatus = GameState::Playing;
  if (!mainscript::Instance) return GameState::Playing;
  mainscript& board = *mainscript::Instance;
  // The level's tutorial lies over the board while it plays on; an offer would only get in its way. A relic's bonus
  // level is played while the map's open level waits, and that level's tutorial is not for it.
  const bool tutorial = Global::gBonusLevelShapeId <= 0 && Global::gTutorialMgr &&
                        Global::gTutorialMgr->ExecuteTutorialId(board.currentLevel);
  if (!tutorial && std::exchange(Global::CheckShowRemoveAdDialog, false)) RemoveAdsDialog::QueueIfDue();
  GameState next = GameState::Playing;
  if (!board.lsFreeItems && lsGameHelpType.empty()) {
    MenuManager::ShowRandomItemDialog();
  } else if (!board.lsFreeItems) {
    Global::SetItemStartType("Booster");
    next = GameState::ShowHelp;
  }
  board.InputMask->Active(false);
  return next;
}

// Any change of status stops this; and should it outlive one all the same, it gives back only a board that still waits.
Routine GameEvent::WaitAfterClose() {
  co_await Seconds(kGraceAfterPopup);
  if (GameStatus() == GameState::WaitAfterClose) GameStatus(GameState::Playing);
}

}  // namespace popcove
