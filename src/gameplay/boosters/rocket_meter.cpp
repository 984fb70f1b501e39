/*
 * Fills a meter from popped bubbles and, once it is full, sends a rocket that arms the loaded
 * bubble. ShowFlyEffect counts a bubble and starts a delayed FillRocketProgress; the step that
 * reaches 1 starts WaitToSetPower, which leads through SetLanughPower to FlyToLauncher. From the
 * full meter until the rocket is armed, waitReset keeps further bubbles from counting. A rocket
 * given as a gift skips the counting: SetRocketFull and then SetLanughPower are called directly.
 */
#include "gameplay/boosters/rocket_meter.h"

#include "core/media/sound_base.h"
#include "core/scenes/global.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/rig.h"
#include "engine/draw/image.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "gameplay/modes/boss_builder.h"

namespace popcove {
namespace {

// Before this level it takes more bubbles than the board has, so a new player hardly ever meets the rocket.
constexpr int useLevel = 3;
constexpr int kOutOfReachBy = 2;
constexpr int kRocketsPerBoard = 3;
constexpr int minFullCount = 30;
constexpr int maxFullCount = 60;

constexpr float kSparkGap = 0.01f;
constexpr float kSparkSpeed = 15;
constexpr float kSparkLinger = 2;
constexpr float kFillDelay = 1;
constexpr float kRiseTime = 0.25f;
constexpr float kLookAgainAfter = 0.1f;
constexpr float kFlightTime = 0.5f;
constexpr int kShotsBeforeHint = 5;

// OutOfMoves still counts as open, which lets GrantLastMove bring such a level back to Playing.
bool IsLevelOpen() {
  GameState status = GameEvent::GameStatus();
  return !GameEvent::HasWon() && status != GameState::PreFailed && status != GameState::GameOver &&
         !creatorBossBall::IsBonusOver();
}

// A meter that fills with the last move gives one more, to fire the rocket with.
void GrantLastMove() {
  if (LevelData::LimitAmount() > 0 || !IsLevelOpen()) return;
  LevelData::LimitAmount(1);
  GameState status = GameEvent::GameStatus();
  // A popup that has the level gives it back by itself.
  if (status == GameState::OutOfMoves || status == GameState::BlockedGame) GameEvent::GameStatus(GameState::Playing);
}

// Null while the launcher is empty, so callers check or wait.
Ball* Loaded() { return mainscript::Instance->boxCatapult->Busy(); }

}  // namespace

// From level 3 on a third of the board fills the meter, kept between 30 and 60: 120 bubbles need
// 40, 60 need 30 and 240 need 60.
int CollectBubbles::FullCount(int level, int totalBallCount) {
  if (level < useLevel) return totalBallCount + kOutOfReachBy;
  return std::clamp(totalBallCount / kRocketsPerBoard, minFullCount, maxFullCount);
}

Routine CollectBubbles::ShowRocket() {
  co_await EndOfFrame();
  ShowProgress(0);
}

void CollectBubbles::ShowProgress(float progress) {
  // Holds the new value at once, while the liquid takes 0.25 seconds to rise. The other methods
  // test this field and not the picture.
  progressLast = progress;
  rocket->Freeze("progress", Clamp01(progress));
  Image& level = *liquid;
  // Ends a rise still under way, so that two tweens do not pull at the same fill.
  Tweens::Kill(level);
  Tweens::To(
      level, [&level] { return level.FillAmount(); }, [&level](float amount) { level.FillAmount(amount); }, progress,
      kRiseTime);
}

void CollectBubbles::ShowFlyEffect(const std::vector<Ball*>& listb) {
  float delay = 0;
  for (const Ball* ball : listb) {
    delay += kSparkGap;
    // A bubble counts once by its name, even if it is reported again, so names have to be unique.
    // The delay grows with each entry, which lets the third spark leave after 0.03 seconds.
    if (listBallName.insert(ball->Self().Name()).second) ShowFlyEffect(ball->Position(), delay);
  }
  showArrivalEffect = true;
}

// Bubbles add nothing while a rocket is in use or the loaded bubble has a power. An empty launcher
// does not stop the count.
bool CollectBubbles::IsCounting() const {
  return !waitReset && !BoostVariables::IsUsingRocketBall && (!Loaded() || Loaded()->PowerUp() == Powerups::NONE);
}

// The spark flies even when the bubble does not count. Each counted one carries its own share: the
// 12th of 40 brings the meter to 0.3.
void CollectBubbles::ShowFlyEffect(Vec2 startPos, float delay) {
  if (IsCounting()) {
    int full = FullCount(mainscript::Instance->currentLevel, creatorBall::Instance->totalBallCount);
    StartRoutine(FillRocketProgress(static_cast<float>(++collectNum) / full));
  }
  SendSpark(startPos, Position(), kSparkSpeed, delay).OnComplete({this, &CollectBubbles::ShowArrival});
}

Tween CollectBubbles::SendSpark(Vec2 from, Vec2 to, float speed, float delay) const {
  Object& spark = *Instantiate(flyEffect, from);
  float seconds = Distance(from, to) / speed;
  // Includes the delay, since the lifetime starts now and the flight only after it.
  spark.Destroy(delay + seconds + kSparkLinger);
  return Tweens::Move(spark, to, seconds).Ease(Ease::Linear).Delay(delay);
}

void CollectBubbles::ShowArrival() {
  // The first spark to arrive takes the flag, so a batch landing together shows one burst.
  if (std::exchange(showArrivalEffect, false)) Instantiate(collectEffect, &Self());
}

Routine CollectBubbles::FillRocketProgress(float progress) {
  co_await Seconds(kFillDelay);
  // Several steps may be waiting at once; those that wake after the meter has filled stop here, so
  // WaitToSetPower starts only once.
  if (progressLast >= 1) co_return;
  ShowProgress(progress);
  if (progress < 1) co_return;
  waitReset = true;
  StartRoutine(WaitToSetPower());
}

Routine CollectBubbles::WaitToSetPower() {
  // Comes before the first wait, so that a level on its last move is given the extra one without
  // delay.
  GrantLastMove();
  rocketFullParticle->Play();
  co_await Seconds(kLookAgainAfter);

  SoundBase::Play(&SoundBase::powerup_fill);
  rocket->Loop("idel");
  isFull = true;
  shootBallCount = 0;
  while (!Loaded()) co_await Seconds(kLookAgainAfter);
  rocketAni->Active(true);
  rocketAni->Play();
  // Must stay the last step, as it stops all routines of this component, this one included.
  SetLanughPower();
}

// Sets progress to 1 but launches nothing; SetLanughPower has to follow.
void CollectBubbles::SetRocketFull() {
  SoundBase::Play(&SoundBase::powerup_fill);
  ShowProgress(1);
  rocketFullParticle->Play();
  rocket->Play("full");
}

void CollectBubbles::SetLanughPower() {
  const Ref<Ball>& launching = mainscript::Instance->lauchingBall;
  // A refusal because of a powered shot or a win leaves the meter as it is.
  if (progressLast < 1 || (launching && launching->PowerUp() != Powerups::NONE) || GameEvent::HasWon()) return;
  mainscript::StopControl = true;
  // Fill steps that are still waiting are dropped, so that one full meter fires one rocket.
  StopAllRoutines();
  // Set here as well because a gifted rocket has not passed through FillRocketProgress.
  waitReset = true;
  ShowProgress(0);
  rocketFullParticle->Stop();
  isFull = false;
  // Started after StopAllRoutines, which would otherwise end the flight too.
  StartRoutine(FlyToLauncher());
}

Routine CollectBubbles::FlyToLauncher() {
  Ref<Rig> copy = Object::Create("Rocket").Add<Rig>(rocket->Design());
  copy->Position(Position());
  copy->Self().LocalScale({-1, 1});
  copy->Layer(SortingLayer::Foreground);
  copy->Play("full");
  co_await Tweens::Move(copy->Self(), mainscript::Instance->boxCatapult->Position(), kFlightTime);
  copy->Self().Destroy();
  // After a win nothing is armed, and StopControl stays set.
  if (GameEvent::HasWon()) co_return;

  mainscript::StopControl = false;
  while (!Loaded()) co_await NextFrame();
  // Counting starts again from zero only now, so bubbles popped during the flight add nothing to
  // the next rocket.
  collectNum = 0;
  waitReset = false;
  mainscript::Instance->SetBoxCatapultPower(Powerups::LASER, BoostType::None, true);
  // Sent after arming, so the cancel button ends up hidden.
  EEvent::Execute(EEventName::ShowLampCancel, false);
  if (Object* flash = Loaded()->Self().FindChild("Bubble_rocket_ani/bubble_rocket_full_in_eff")) flash->Active(true);
  ++Global::ItemRocket;
}

// With the meter full, five calls only count up, the sixth shows the hand and starts over, and the
// seventh hides it again.
void CollectBubbles::SetRocketHandWithShootBall(EEvent::Param) {
  if (!isFull) return;
  bool isDue = shootBallCount >= kShotsBeforeHint;
  shootBallCount = isDue ? 0 : shootBallCount + 1;
  SetRocketHand(isDue);
}

}  // namespace popcove
