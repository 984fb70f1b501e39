// The board's life, its watch for the end of the level, and the combo.
#include "gameplay/board/board.h"

#include <algorithm>

#include "core/media/pool_manager.h"
#include "core/media/sound_base.h"
#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "gameplay/level/battle_data.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/open_level.h"
#include "gameplay/modes/boss_builder.h"
#include "gameplay/modes/climb.h"

namespace popcove {
namespace {

constexpr int kHighestComboSound = 4;
constexpr int kLongCombo = 6;
constexpr int kLongComboSound = 3;
constexpr float kAimingHudAlpha = 0.1f;
constexpr float kHudFadeTime = 0.5f;
constexpr float kCheerTime = 4;
// So far below zero that the cheer cannot come twice in a shot.
constexpr int kAlreadyCheered = -9999;

}  // namespace

void mainscript::OnCreate() {
  Instance = this;
  SetUpBoardLayers();
  if (!PoolManager::instance) {
    if (Object* pools = Instantiate(Template("Prefabs/PoolManager"))) pools->KeepAcrossScenes();
  }
  // On an object of its own, because it takes that object along to the next scene.
  if (!InitScript::Instance) Object::Create("InitScript").Add<InitScript>();

  currentLevel = DB::Other_->OpenLevel();
  lsFreeItems = GlobalMaster::GetFreeMyItemTypes(currentLevel);
  // This flag and the colours below are static and outlive the scene, so what the last level left
  // in them has to be cleared here.
  StopControl = false;
  colorsDict.clear();
  Square::SetWaitForAnim(false);
  TopBorder->Layer(kBorderLayer);
  LoadGameCreator();
}

// A positive bonus shape takes the place of the normal level. The target's number is the index of
// the builder, so gamecreator must keep the order of TargetType. When loading fails, nothing is
// built.
void mainscript::LoadGameCreator() {
  int bonusShape = Global::gBonusLevelShapeId;
  bool loaded = bonusShape > 0 ? LevelData::LoadDataFromLocal(bonusShape) : LevelData::LoadLevel();
  if (loaded) Instantiate(gamecreator[static_cast<int>(LevelData::GetTarget())]);
}

void mainscript::Start() {
  cornerPos = Camera::View().max;
  topBorder = cornerPos.y;
  GameEvent::GameStatus(GameState::WaitForPopup);
  Ball::OnBallDestroy.Add({this, &mainscript::OnBallDestroy});
  DB::Other_->Won(false);
}

void mainscript::OnDestroy() {
  Ball::OnBallDestroy.Remove({this, &mainscript::OnBallDestroy});
  Instance = nullptr;
}

// The win is tested first, and during BlockedGame too, so a target reached with the last move
// counts before the lack of moves is looked at. The later checks need Playing and no block.
void mainscript::Update() {
  using enum GameState;
  GameState status = GameEvent::GameStatus();
  TargetType goal = LevelData::GetTarget();
  // The boss and the turning grid announce their own wins.
  bool isBoss = goal == TargetType::Boss;
  bool isMet = !isBoss && LevelData::CheckTargetComplete();
  if (isMet && goal != TargetType::Round && (status == Playing || status == BlockedGame)) {
    return GameEvent::GameStatus(WinProccess);
  }

  if (status != Playing || block) return;
  // Ghosts and slivers that are still in the air, and a climber still to move or on its way, may yet win the level.
  bool isUnderWay = newBall || Square::waitForAnimCount > 0 || creatorBossBall::IsOutcomeOpen() ||
                    creatorClimbBall::IsClimbUnderWay();
  if (LevelData::LimitAmount() <= 0 && !isUnderWay && !isMet) GameEvent::GameStatus(OutOfMoves);
  // An emptied grid wins whatever the target was, except against a boss, and the count is raised
  // to the total to match.
  if (!isBoss && Balls->ChildCount() == 0) {
    GameEvent::GameStatus(WinProccess);
    LevelData::SetTargetCount(LevelData::GetTotalTargetCount());
  }
}

void mainscript::OnBallDestroy(ItemColor col) {
  BlockGame();
  BattleData::BallStatistics(col);
}

void mainscript::BlockGame() {
  TargetType goal = LevelData::GetTarget();
  bool hasWork = creatorBall::IsLevelMoving() || (!destroyingBalls.empty() && !blocker_.IsRunning());
  // Round and Climb block only while the level moves, or when bubbles are being destroyed and no
  // wait is running yet. The other goals block on each call, if only until the frame ends.
  block = hasWork || (goal != TargetType::Round && goal != TargetType::Climb);
  if (!block) return;
  // Whatever sets the block also sees to its end. The newest wait would be the last to finish, so it alone is kept.
  blocker_.Stop();
  blocker_ = StartRoutine(GameBlocker());
}

// Waits for at least one end of frame, then until nothing is pending. Bubbles that are gone,
// already destroyed or unbreakable do not hold it up. The list is emptied in one go before the
// block is lifted.
Routine mainscript::GameBlocker() {
  auto isPending = [](const Ref<Ball>& ball) {
    return ball && ball->itemKind().color != ItemColor::Unbreakable && !ball->Destroyed();
  };
  do {
    co_await EndOfFrame();
  } while (std::ranges::any_of(destroyingBalls, isPending) || creatorBall::IsLevelMoving() ||
           GameEvent::GameStatus() == GameState::BlockedGame);
  destroyingBalls.clear();
  block = false;
}

// The sound climbs with the combo: 1 plays index 0, 3 plays index 2, and 5 or more stay at index
// 4. From 6 up, index 3 sounds as well. Zero sets the count in silence.
void mainscript::ComboCount(int value) {
  _ComboCount = value;
  if (value >= 1) SoundBase::Play(&SoundBase::combo, std::min(value - 1, kHighestComboSound));
  if (value >= kLongCombo) SoundBase::Play(&SoundBase::combo, kLongComboSound);
}

// The exchange returns the old flag, so further calls do nothing until limitHasAdd is lowered
// again.
void mainscript::AddOneComboCount() {
  if (!std::exchange(limitHasAdd, true)) ComboCount(_ComboCount + 1);
}

bool mainscript::IsFreeItem(MyItemType mt) const { return lsFreeItems && std::ranges::count(*lsFreeItems, mt) > 0; }

// Hands out a list of its own, so that callers such as destroyAllballs can destroy bubbles while
// walking it, even if that takes children away from Balls.
std::vector<Ball*> mainscript::GridBalls() const {
  std::vector<Ball*> balls;
  for (int i = 0; i < Balls->ChildCount(); ++i) {
    if (Ball* ball = Balls->Child(i).Get<Ball>()) balls.push_back(ball);
  }
  return balls;
}

bool mainscript::IsOnlyCenterLeft() const { return Balls->ChildCount() == 1 && Balls->Child(0).Tag() == kCenterTag; }

void mainscript::CheckBallsBorderCross() {
  for (Ball* ball : GridBalls()) ball->CheckBallCrossedBorder();
}

void mainscript::destroyAllballs() {
  for (Ball* ball : GridBalls()) {
    if (!ball->IsCenter()) ball->destroy();
  }
}

// A repeated call with the same value is dropped, as it would only restart the fade. A fade still
// running is killed first, so that two do not pull at the same alpha.
void mainscript::BlurryTopView(bool show) {
  if (show == std::exchange(bShowTopView, show)) return;
  Tweens::Kill(*topCanvasGroup);
  Tweens::Fade(*topCanvasGroup, show ? 1 : kAimingHudAlpha, kHudFadeTime);
}

void mainscript::PlayCheerManyDestroy() {
  if (Object* cheer = Instantiate(cheerDestroyManyEffect, &Self())) cheer->Destroy(kCheerTime);
  countOfDestroyEveryStep = kAlreadyCheered;
}

// With dowhile set, the callback runs at once, inside this call, and sec is ignored.
void mainscript::ExtraTimer(float sec, bool dowhile, Action callback) {
  if (dowhile) return callback();
  After(sec, std::move(callback));
}

}  // namespace popcove
