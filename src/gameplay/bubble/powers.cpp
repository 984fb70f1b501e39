// Putting a power on a bubble, taking it off, and setting it off. What each does to the board is in
// board/destruction.cpp.
#include "core/events/event_bus.h"
#include "core/media/sound_base.h"
#include "core/scenes/global.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/board/wait_markers.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/grid_builder.h"

namespace popcove {
namespace {

constexpr int kSmallBlast = 1;
constexpr int kLargeBlast = 2;
constexpr float kRainbowDepth = -10;
constexpr float kRocketOvershoot = 1.2f;
constexpr float kRocketSpeed = 40;
constexpr float kRocketLinger = 2;
constexpr std::size_t kLightLooksAt = 10;

}  // namespace

// Replaces the item kind along with the power, so a caller that needs the former kind has to save
// it first.
void Ball::PowerUp(Powerups value) {
  powerUp = value;
  itemKind(LevelEditorBase::THIS->PowerKind(value));
}

// Turns a ball into a boost, either the rainbow, which works through colorBoost and has no power,
// or a ball with the given power. itemType stays INVALID except for rainbow, FIRE and WATER.
void Ball::SetPower(Powerups powerup, BoostType boostType, bool canCancel) {
  bool isLoaded = mainscript::Instance->lauchingBall == this;
  isNotFree = canCancel;
  itemType = MyItemType::INVALID;
  // Kept before either branch below overwrites powerUp.
  powerUpOld = powerUp;

  if (boostType == BoostType::ColorBallBoost) {
    // Has to come before PowerUp, which puts another kind in place.
    ItemKindOld = ItemKind_;
    itemType = MyItemType::Rainbow;
    PowerUp(Powerups::NONE);
    SoundBase::Play(&SoundBase::itemready, 0);
    Self().Tag(kBallTag);
    Self().LocalScale(1);
    if (Object* sparkle = Instantiate(Template("Particles/Rainbow"), &Self())) sparkle->LocalDepth(kRainbowDepth);
    // The first flag makes every colour comparison succeed; the second spreads through the matched
    // group and makes shells break outright.
    colorBoost = isDestoryByColorBoost = true;
    renderer_->Picture(boosts.front());
  } else {
    PowerUp(powerup);
    SoundBase::Play(&SoundBase::itemready, static_cast<int>(powerup));
    if (powerup == Powerups::FIRE) itemType = MyItemType::Bomb;
    if (powerup == Powerups::WATER) itemType = MyItemType::Lighting;
    // Only the loaded ball plays its sparks, and the child count is checked because Child(0) needs
    // a child to exist.
    if (powerup == Powerups::WATER && isLoaded && Self().ChildCount() > 0) {
      if (auto* sparks = Self().Child(0).GetInChildren<ParticleSystem>()) sparks->Play();
    }
  }
  if (canCancel && isLoaded && powerup != Powerups::LASER) EEvent::Execute(EEventName::ShowLampCancel, true);
  BoostVariables::checkHasRocketBall();
}

void Ball::RecoverOld() {
  Self().DestroyChildren();
  // Takes one use back off the count for this boost. It must run before itemType is reset, or the
  // type to take back would be lost.
  Global::AddItemUseNumByType(itemType, -1);
  itemKind(ItemKindOld);
  itemType = MyItemType::INVALID;
  colorBoost = isDestoryByColorBoost = false;
  PowerUp(Powerups::NONE);
  isNotFree = true;
  BoostVariables::checkHasRocketBall();
}

// Sets off the ball's power and runs completion when it is over, or at once if there is nothing to
// set off. Apart from that it counts as a combo step, even where no other ball is hit.
void Ball::ExecutePowerup(Action completion) {
  if (!CanExecutePower()) return completion();
  executed = true;
  if (powerUp == Powerups::NONE) return completion();

  mainscript& board = *mainscript::Instance;
  SoundBase::Play(&SoundBase::itemboom, static_cast<int>(powerUp));
  bCombo = true;
  board.AddOneComboCount();

  // For the powers that do not remove the ball themselves. It holds a Ref because completion may
  // destroy the ball first, as FinishBurst does, and it copies completion because the blasts below
  // still move from it.
  Action thenGo(&board, [self = Ref(this), completion] {
    completion();
    if (self) self->destroy();
  });
  if (powerUp == Powerups::GROW) return board.GrowEffectPub(*this, thenGo);
  if (powerUp == Powerups::WATER) return board.DestroyLine(*this, true, thenGo);
  // A LASER ball that has just been shot does not fire its line here but goes on to the blast at
  // the end.
  if (powerUp == Powerups::LASER && !newBall) return board.DestroyLaserLine(*this, thenGo);
  if (powerUp == Powerups::TRIPLE) return board.DestroyAround(*this, kSmallBlast, std::move(completion));
  // A bomb, or a rocket that was shot.
  DestroyPrefabs();
  // newBall is still set while a shot lands, so its blast has size 2; the same power set off on
  // the board has size 1.
  board.DestroyAround(*this, newBall ? kLargeBlast : kSmallBlast, std::move(completion));
}

// The neighbours wait for this ball's own power to finish, so they are judged by what is left
// after it.
void Ball::ExecutPowerupsAround(Action completion) {
  ExecutePowerup({mainscript::Instance,
                  [self = Ref(this), completion = std::move(completion)] { self->SetOffNeighbours(completion); }});
}

// Fires the Extra neighbours of a Simple ball. When there are none, or this ball is of another
// type, completion runs directly; otherwise each charged neighbour receives it, so it may run more
// than once.
void Ball::SetOffNeighbours(const Action& completion) {
  // Gathered first, so that the powers are not fired from inside the loop over nearBalls.
  std::vector<Ball*> charged;
  for (const Ref<Ball>& neighbour : nearBalls) {
    if (neighbour && neighbour->itemKind().itemType == ItemTypes::Extra && !neighbour->destroyed) {
      charged.push_back(neighbour.Get());
    }
  }
  if (charged.empty() || itemKind().itemType != ItemTypes::Simple) return completion();

  for (Ball* neighbour : charged) {
    bCombo = true;
    mainscript::Instance->AddOneComboCount();
    // The turn waits for a marked bubble to go, which it never would if its effect did not start.
    if (neighbour->CanExecutePower() && neighbour->powerUp != Powerups::NONE) {
      WaitForDestroyComponent::Mark(neighbour->Self());
    }
    neighbour->ExecutePowerup(completion);
  }
}

void Ball::StartLaserLineBalls() {
  // The first two waypoints give the direction of the line, so a shorter path has nothing to fire
  // along.
  if (PathPoints() < 2) return;
  mainscript& board = *mainscript::Instance;
  SoundBase::Play(&SoundBase::rocket);
  Vec2 crosspoint;
  std::vector<Ball*> line = board.GetLaserLineBalls(listwaypoints[0], listwaypoints[1], crosspoint);
  // The ball goes with the line it clears.
  line.push_back(this);

  if (Object* rocket = ReleaseRocket()) {
    Vec2 end = crosspoint * kRocketOvershoot;
    // Constant speed, so the time follows the distance: 20 units take 0.5 seconds, and the rocket
    // is removed after 2.5.
    float seconds = Distance(end, listwaypoints[0]) / kRocketSpeed;
    rocket->Parent(&board.Self());
    Tweens::Move(*rocket, end, seconds);
    rocket->Destroy(seconds + kRocketLinger);
    if (Object* exhaust = rocket->FindChild("Rocket_emission_eff")) {
      // Freed from the rocket, so that it no longer moves with it and fades on its own timer.
      exhaust->Parent(&board.Self());
      exhaust->Destroy(kRocketLinger);
    }
  }
  board.AddOneComboCount();
  board.destroyBallsArray(line, -1, true, {&board, &mainscript::EndTurn});
}

// Lets a ball react to special neighbours while the game is being played. A light is destroyed
// together with the object that touched it; a cloud stays and this ball changes colour instead.
void Ball::FindLight(Object& activatedByBall) {
  if (GameEvent::GameStatus() != GameState::Playing) return;
  std::vector<Ball*> around = FixedAround(Position(), kTouchRadius);
  // Only ever shortens the list: resizing a smaller one to 10 would fill it up with null pointers.
  if (around.size() > kLightLooksAt) around.resize(kLightLooksAt);
  for (Ball* ball : around) {
    if (ball->Self().Tag() == "light") {
      mainscript::Instance->DestroySingle(ball->Self());
      mainscript::Instance->DestroySingle(activatedByBall);
    } else if (ball->Self().Tag() == "cloud") {
      ChangeRandomColor();
    }
  }
}

// Swaps the surrounding balls for random ones. The list is taken beforehand, so the new balls are
// not replaced in turn.
void Ball::changeNearestColor() {
  for (Ball* ball : FixedAround(Position(), kTouchRadius)) {
    creatorBall::Instance->createBall(ball->Position(), ItemColor::random, false);
    ball->Self().Destroy();
  }
}

}  // namespace popcove
