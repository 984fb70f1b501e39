// What is done to the launcher's bubbles from outside a shot: swapping, arming and making them.
#include "core/media/sound_base.h"
#include "core/scenes/global_master.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "gameplay/aim/launcher_show.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/boosters/rocket_meter.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/bouncer.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

// Seconds a swapped bubble takes to slide from one square to another.
constexpr float kSwapTime = 0.1f;
constexpr float kLookAgainAfter = 0.1f;

// Needs a live creatorBall, as nothing here checks for one.
ShotControll3D& Presentation() { return *creatorBall::Instance->Bubble_game_launcher->Get<ShotControll3D>(); }

}  // namespace

// Without a rocket the loaded bubble trades places with the one in boxSecond. With a rocket and at
// least three moves all three squares rotate: second to launcher, first to second, loaded to
// first. With a rocket and exactly two moves it is again a plain trade.
void mainscript::ChangeBoost() {
  Ball* loaded = boxCatapult->Busy();
  bool hasRocket = BoostVariables::IsUsingRocketBall;
  int moves = LevelData::LimitAmount();
  if (GameEvent::GameStatus() != GameState::Playing || !loaded || loaded->colorBoost) return;
  if ((loaded->PowerUp() != Powerups::NONE && !hasRocket) || moves < 2 || Square::waitForAnim) return;

  if (boxCatapult->aim_boost_effect) boxCatapult->aim_boost_effect->Active(false);
  SoundBase::Play(&SoundBase::swap);

  Presentation().ExchangeAni();
  bool rotatesAll = hasRocket && moves > 2;
  // Both waiting bubbles are read before any square is refilled, because setBoxBallChanged
  // overwrites what a square holds.
  Ball* next = boxSecond->Busy();
  Ball* afterNext = boxFirst->Busy();
  // A rotation that lacks its third bubble is dropped altogether and does not fall back to a trade
  // of two.
  bool canMove = next && (afterNext || !rotatesAll);
  // Released when the new bubble has arrived in the launcher.
  Square::SetWaitForAnim(canMove);
  if (!canMove) return;
  setBoxBallChanged(*boxCatapult, *next);
  if (rotatesAll) setBoxBallChanged(*boxSecond, *afterNext);
  setBoxBallChanged(rotatesAll ? *boxFirst : *boxSecond, *loaded);
}

// Puts newBall into the box and answers the bubble that was there, which the caller must place
// itself. The box may not be empty, since the old bubble is used without a check.
Ball* mainscript::setBoxBallChanged(Square& box, Ball& newBall) {
  bool isLauncher = boxCatapult == &box;
  Ball* old = box.Busy();
  old->Renderer().Order(newBall.Renderer().Order());
  if (isLauncher) old->newBall = false;

  Object& object = newBall.Self();
  box.Busy(&newBall);
  object.Parent(&box.Self());
  object.LocalScale(1);
  object.LocalRotation(0);
  if (Object* aimGlow = object.FindChild("Bubble_rocket_ani/Rocket_ami_eff")) aimGlow->Active(false);

  Tween move = Tweens::Move(object, box.Position(), kSwapTime).Ease(Ease::Linear);
  // Only the bubble bound for the launcher reports its arrival; the others just slide.
  if (isLauncher) move.OnComplete({object.Get<bouncer>(), &bouncer::newBall});
  return old;
}

// Does nothing while the launcher is empty, so callers first wait for a bubble or check for one.
void mainscript::SetBoxCatapultPower(Powerups powerup, BoostType boostType, bool canCancel) {
  if (Ball* loaded = boxCatapult->Busy()) loaded->SetPower(powerup, boostType, canCancel);
}

Powerups mainscript::GetPowerupsWithHelpItemType(GameHelpType gameHelp) {
  if (gameHelp == GameHelpType::Bomb) return Powerups::FIRE;
  return gameHelp == GameHelpType::Lighting ? Powerups::WATER : Powerups::NONE;
}

// UseType is taken by value because the routine goes on after its caller has returned. Gifts are
// armed with canCancel false, unlike a booster from a Lamp. Types without a branch here, such as
// Step, are only logged.
Routine mainscript::SetHelpItem(GameHelpType gameHelpType, std::string UseType) {
  while (!boxCatapult->Busy()) co_await Seconds(kLookAgainAfter);
  if (gameHelpType == GameHelpType::Bomb || gameHelpType == GameHelpType::Lighting) {
    SetBoxCatapultPower(GetPowerupsWithHelpItemType(gameHelpType), BoostType::None, false);
  } else if (gameHelpType == GameHelpType::Rainbow) {
    SetBoxCatapultPower(Powerups::NONE, BoostType::ColorBallBoost, false);
  } else if (gameHelpType == GameHelpType::Rocket) {
    // The meter has to be full first, as SetLanughPower returns at once when progress is below 1.
    collectBubbles->SetRocketFull();
    collectBubbles->SetLanughPower();
  }
  co_await NextFrame();
  GlobalMaster::LogEventTrack("Item_Use", {{"ItemType", NameOf(gameHelpType)},
                                           {"UseType", UseType},
                                           {"LevelId", currentLevel},
                                           {"IsNew", GlobalMaster::IsNew()}});
}

Ball* mainscript::createFirstBall(Vec2 pos) {
  Presentation().BubbleAni();
  return creatorBall::Instance->createBall(pos, ItemColor::random, true);
}

}  // namespace popcove
