// The end of one bubble: its burst, its score and its power, or for a pet the flight to safety.
#include <algorithm>

#include "core/media/sound_base.h"
#include "core/util/tween_bezier.h"
#include "engine/base/random.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/wait_markers.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/bubble/freed_pet.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

constexpr int kFallScoreFactor = 2;
constexpr int kPushScoreFactor = 50;
constexpr float kScorePopupTime = 0.4f;
constexpr float kExplosionTime = 0.5f;
constexpr float kExplosionDepth = -20;

constexpr float kPetFlightTime = 0.6f;
constexpr int kPetSwerve = 2;
constexpr float kPetTumble = 180;
constexpr int kPetOrder = 10;

}  // namespace

// Ends in one of four ways: the ball is spared, opened as a layered one, burst, or sent flying as
// a pet. destroyAnyway overrides the protection of Unbreakable, the opening of layers and the half
// left by two colours, but never that of the centre.
void Ball::destroy(bool destroyAnyway, std::initializer_list<Powerups> disablePower, Action completion) {
  if (destroyStarted) return;
  const ItemKind& kind = itemKind();
  if (IsCenter() || (kind.color == ItemColor::Unbreakable && !destroyAnyway)) {
    // The ball stays, so the mark and the listing that announced its end are taken back and its
    // picture is shown again, unless a prefab replaces that picture.
    WaitForDestroyComponent::Unmark(Self());
    mainscript::Instance->RemoveDestroying(*this);
    if (!kind.prefab || kind.applyingPrefab != ApplyingPrefabTypes::Replace) renderer_->Enabled(true);
    return completion();
  }
  // OpenBreakableBall passes destroyAnyway to get past this test when a shell has to go although
  // something could still appear from it.
  if (kind.itemType == ItemTypes::Breakable && !destroyAnyway && kind.appearBallAfterDestroyNum > 0) {
    Destroyed(false);
    OpenBreakableBall(ItemColor::random, false);
    return completion();
  }

  // Has to be set before the burst: a power's follow-up in ExecutePowerup calls destroy() on this
  // same ball, and that second call must return at the top.
  destroyStarted = true;
  Destroyed(true);
  // Done while this ball still exists, since the half copies its cell, rotation and name.
  if (kind.itemType == ItemTypes::Simple2 && !destroyAnyway) CreateNewBallWhileDestroy();
  // A power named in disablePower does not go off: with FIRE in the list a FIRE ball bursts and
  // scores, but sets off no blast.
  if (!IsPetToSave()) return Burst(std::ranges::count(disablePower, powerUp) == 0, std::move(completion));
  renderer_->Enabled(true);
  FlyToTarget();
  completion();
}

// Takes the ball out of play, shows and scores its end, and then either removes the object or
// leaves that to FinishBurst once the power is done.
void Ball::Burst(bool withPower, Action completion) {
  // The collider goes first because the object may outlive this call while its power works, and
  // should not be hit in the meantime.
  circle_->Enabled(false);
  if (Self().Name().starts_with("ball")) Self().Layer(kDestroyedLayer);
  mainscript::Instance->RemoveDestroying(*this);
  if (!disableBasicExplosion) ExplEffect();
  SetOnDestroyEffectPrefab();
  PopupScore(ScoreValue(), Position());
  SoundBase::Play(&SoundBase::elimination1);

  // The object stays, unseen, for as long as its power is at work.
  if (withPower) return ExecutePowerup(Completion(&Ball::FinishBurst, std::move(completion)));
  completion();
  Self().Destroy();
}

// The ball was already set as destroyed before its burst, so DestroyMatchColors looks for no group
// here and passes straight to EndTurn.
void Ball::FinishBurst() {
  if (powerUp != Powerups::NONE) DestroyMatchColors();
  Self().Destroy();
}

// Works out what a ball would still bring in without adding it. One whose end has begun gives 0,
// as does a pet. With a score of 10, a ball thrown out is worth 500 and one that merely falls 20.
int Ball::ScoreWhenCleared(bool isThrownOut) const {
  if (destroyStarted || isFlyingHome_ || IsPetToSave() || Self().IsDoomed()) return 0;
  if (isThrownOut) return itemKind().score * kPushScoreFactor;
  if (mainscript::Instance->IsDestroying(*this)) return ScoreValue();
  return itemKind().score * kFallScoreFactor;
}

bool Ball::IsOnItsWayOut() const {
  return falling || destroyStarted || isFlyingHome_ || Self().IsDoomed() || mainscript::Instance->IsDestroying(*this);
}

// The way the ball went outranks the combo. With a score of 10 a fall gives 20, a push 500, and
// otherwise a combo of 3 gives 30; max keeps a combo of 0 from wiping out the score.
int Ball::ScoreValue() const {
  if (typeScore == ScoreType::Fall) return itemKind().score * kFallScoreFactor;
  if (typeScore == ScoreType::Push) return itemKind().score * kPushScoreFactor;
  return itemKind().score * std::max(1, mainscript::Instance->ComboCount());
}

void Ball::ExplEffect() {
  const std::vector<Template>& explosions = mainscript::Instance->BubbleExplosions;
  // Only balls taken by a colour boost show this effect, and a level without templates shows none.
  if (!isDestoryByColorBoost || explosions.empty()) return;
  if (Object* explosion = Instantiate(explosions.front(), Position())) {
    explosion->Depth(Self().Depth() + kExplosionDepth);
    explosion->Destroy(kExplosionTime);
  }
}

void Ball::PopupScore(int value, Vec2 position) {
  // Added before the checks below, so the score counts even when popups are switched off or cannot
  // be made.
  creatorBall::Instance->AddScore(value);
  if (!LevelEditorBase::THIS->showPopupScores) return;
  Object* popup = Instantiate(mainscript::Instance->popupScore, position, mainscript::Instance->CanvasScore.Get());
  if (!popup) return;
  Label& label = *popup->GetInChildren<Label>();
  label.Text(std::to_string(value));
  label.Tint(GetScoreColor());
  popup->Destroy(kScorePopupTime);
}

// The first test that fits decides, so the order matters: an Extra kind gets the first tint
// whatever its power, and a colour listed earlier beats a power listed later.
Color Ball::GetScoreColor() const {
  using enum ItemColor;
  const ItemKind& kind = itemKind();
  if (kind.color == RED || kind.itemType == ItemTypes::Extra) return Color::Bytes(255, 61, 130);
  if (kind.color == YELLOW || kind.powerUp == Powerups::TRIPLE) return Color::Bytes(254, 205, 36);
  if (kind.color == GREEN || kind.powerUp == Powerups::GROW || kind.powerUp == Powerups::LASER)
    return Color::Bytes(25, 201, 27);
  if (kind.color == BLUE || kind.powerUp == Powerups::WATER || kind.itemType == ItemTypes::Breakable) {
    return Color::Bytes(41, 178, 255);
  }
  if (kind.color == VIOLET) return Color::Bytes(193, 58, 196);
  if (kind.color == ORANGE || kind.powerUp == Powerups::FIRE) return Color::Bytes(255, 90, 4);
  return Color::Bytes(255, 0, 0);
}

bool Ball::IsPetToSave() const { return isTarget && LevelData::IsTargetCubs(); }

// The pet counts when this object is destroyed, on its arrival at the goal's icon.
void Ball::FlyToTarget() {
  // Only the first call starts a flight; a second one would start another pair of tweens on the
  // same object.
  if (std::exchange(isFlyingHome_, true)) return;
  SoundBase::Play(&SoundBase::save);
  Instantiate(itemKind().onDestroyEffect, Position());
  ReleasePet(Position(), NameOf(itemKind().color));

  Object* icon = Object::Find("Target_Icon");
  // Without an icon the ball flies to where it already is. The tween still has to run, because its
  // end destroys the object.
  Vec2 goal = icon ? icon->Position() : Position();
  DestroyPrefabs();
  if (Image* picture = icon ? icon->Get<Image>() : nullptr) renderer_->Picture(picture->Picture());
  renderer_->Enabled(true);
  renderer_->Layer(SortingLayer::UI);
  renderer_->Order(kPetOrder);

  // Bends the path sideways by a whole number from -2 to 2 at its middle. From (0, 0) to (4, 6)
  // the middle is (2, 3), so the control point lies at height 3 with x between 0 and 4.
  Vec2 control = Lerp(Position(), goal, 0.5f) + Vec2{Random::Cosmetic().Range(-kPetSwerve, kPetSwerve + 1), 0};
  TweenBezierExtend::DOBezier(Self(), kPetFlightTime, Position(), control, goal).OnComplete({this, [this] {
                                                                                               Self().Destroy();
                                                                                             }});
  Tweens::Rotate(Self(), kPetTumble, kPetFlightTime);
}

}  // namespace popcove
