// How a level ends: the celebration of a win, and the last look at the board when the moves have run out.
#include "core/media/music_base.h"
#include "core/media/sound_base.h"
#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "engine/draw/canvas.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "meta/lives/physical_mgr.h"
#include "meta/pig/pig_drop_in.h"
#include "ui/level/menu_manager.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr float kFanfareTime = 0.5f;
constexpr float kFallingHeadStart = 0.2f;
constexpr float kPigComingIn = 2;
constexpr float kPigStays = 1.5f;
constexpr float kPigLeaving = 0.5f;
constexpr float kThrowGap = 0.05f;
constexpr float kSweepGap = 0.2f;
constexpr float kClearedBannerTime = 0.7f;
constexpr float kBowTime = 0.7f;
constexpr float kBowTimeWithPets = 1;
constexpr float kDifficultyDrop = 2;
// Bubbles that are still falling or flying get this long to meet the goal.
constexpr float kLastChanceTime = 1;

}  // namespace

Routine creatorBall::WinAction() {
  mainscript& board = *mainscript::Instance;
  board.InputMask->Active(true);
  DecideWin();
  if (MusicBase::instance) MusicBase::instance->pause();
  SoundBase::Play(&SoundBase::winSound);
  Instantiate(Template("Effects/Firework_01"), MenuManager::menuTrans.Get());
  co_await Seconds(kFanfareTime);

  for (Ball* ball : Ball::OnBoard()) {
    if (!ball->Enabled()) ball->StartFall();
  }
  for (Ball* ball : board.GridBalls()) ball->StartFall();

  Ref<EndPigBankDialog> pig;
  if (won_->feedsPig) {
    pig = &GUIManager::addPop<EndPigBankDialog>();
    pig->Show(Global::pConfigurer->nPigGetGold, won_->pigGoldBefore, won_->pigGoldAfter);
    co_await Seconds(kPigComingIn);
  }
  co_await Seconds(kFallingHeadStart);

  Ref<Object> target = pig ? &pig->Self() : nullptr;
  co_await ThrowOutMovesLeft(target);
  co_await ThrowOutTheRest();
  if (pig) {
    co_await Seconds(kPigStays);
    if (pig) pig->PigOut();
    co_await Seconds(kPigLeaving);
    if (pig) pig->close();
  }
  co_await Celebrate();
}

void creatorBall::DecideWin() {
  if (won_) return;
  if (PhysicalMgr::instance) PhysicalMgr::instance->GiveBackLifeOfPlay();
  const int points = Score() + ScoreStillToCome();
  PlayerDifficultyLevel(PlayerDifficultyLevel() - kDifficultyDrop);
  // A bubble counts for the tournament as it goes, until the level's status says that it is won. A win decided before
  // that, as the climber's and the boss's are, therefore takes those the play has already set going too; once the
  // status says so, what is still falling is the celebration's.
  std::vector<ItemColor> onTheirWayOut;
  if (!GameEvent::HasWon()) onTheirWayOut = BubblesOnTheirWayOut();
  won_ = WonLevel::Store(std::max(stars, StarsAt(points)), points,
                         mainscript::Instance->currentLevel > Global::pConfigurer->nPigCondition, onTheirWayOut);
  scoredByTheEnd_ = Score();
}

std::vector<ItemColor> creatorBall::BubblesOnTheirWayOut() const {
  std::vector<ItemColor> colors;
  for (const Ball* ball : Object::FindAllOfType<Ball>()) {
    if (ball->IsOnItsWayOut()) colors.push_back(ball->itemKind().color);
  }
  return colors;
}

// Every bubble left on the board falls into a pot, those in the launcher are thrown out, and so is one more for each
// move left. The moves are thrown from the waiting slot: first the bubble waiting there, then the one behind it in the
// third slot, then one made for each move still left.
int creatorBall::ScoreStillToCome() const {
  const mainscript& board = *mainscript::Instance;
  const int moves = std::max(0, LevelData::LimitAmount());
  std::vector<const Ball*> queued;
  for (const Ball* ball : {board.boxSecond->Busy(), board.boxFirst->Busy()}) {
    if (ball && std::ssize(queued) < moves) queued.push_back(ball);
  }
  int toCome = 0;
  for (const Ball* ball : Object::FindAllOfType<Ball>()) {
    // Only the launcher's bubbles are still enabled.
    if (std::ranges::find(queued, ball) == queued.end()) toCome += ball->ScoreWhenCleared(ball->Enabled());
  }
  for (const Ball* ball : queued) toCome += ball->ScoreWhenCleared(true);
  const int made = moves - static_cast<int>(queued.size());
  if (made == 0) return toCome;
  const Ball* sample = !queued.empty() ? queued.front() : board.boxCatapult->Busy();
  return toCome + made * (sample ? sample->ScoreWhenCleared(true) : 0);
}

Routine creatorBall::ThrowOutMovesLeft(Ref<Object> target) {
  mainscript& board = *mainscript::Instance;
  board.boxSecond->Position(board.boxCatapult->Position());
  do {
    if (Ball* ball = board.boxSecond->Busy()) {
      LevelData::LimitAmount(LevelData::LimitAmount() - 1);
      board.boxSecond->Busy(nullptr);
      ball->Self().Parent(board.Balls.Get());
      ball->Self().LocalScale(1);
      ball->PushBallAFterWin(target);
    }
    co_await Seconds(kThrowGap);
  } while (LevelData::LimitAmount() > 0);
}

Routine creatorBall::ThrowOutTheRest() {
  while (Object::CountWithTag(kBallTag) > 0) {
    co_await Seconds(kSweepGap);
    for (Ball* ball : Ball::OnBoard()) ball->PushBallAFterWin(nullptr);
  }
}

Routine creatorBall::Celebrate() {
  // The counter comes to rest at the win's score, whatever the bubbles' own scores came to.
  Score(won_->score);
  Ref<Object> banner = mainscript::Instance->topCanvasGroup->Self().Parent()->FindChild("LevelCleared");
  banner->Active(true);
  co_await Seconds(kClearedBannerTime);

  GameEvent::GameStatus(GameState::WinBanner);
  co_await Seconds(LevelData::IsTargetCubs() ? kBowTimeWithPets : kBowTime);

  SoundBase::Play(&SoundBase::aplauds);
  banner->Active(false);
  co_await EndOfFrame();
  GameEvent::GameStatus(GameState::WinMenu);
}

Routine creatorBall::LoseAction() {
  co_await Seconds(kLastChanceTime);
  // A win that came by itself meanwhile is not to be written over, least of all with a failure.
  if (LevelData::LimitAmount() > 0 || GameEvent::HasWon()) co_return;
  const mainscript& board = *mainscript::Instance;
  bool isMet = LevelData::GetTarget() == TargetType::Round
                   ? board.IsOnlyCenterLeft()
                   : LevelData::CheckTargetComplete() || board.Balls->ChildCount() == 0;
  GameEvent::GameStatus(isMet ? GameState::WinProccess : GameState::PreFailed);
}

}  // namespace popcove
