/*
 * Turns pointer calls into button events, a larger scale while held and a punch on click. The
 * events are raised only while the button is usable, but presses and releases go on to the handler
 * around it either way. The scale tween and the click effect both work from the pose recorded in
 * Start.
 */
#include "ui/widgets/m_button.h"

#include "core/events/dispatcher.h"
#include "core/media/audio_mgr.h"
#include "engine/draw/image.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace popcove {
namespace {

constexpr float kSquash = -0.2f;
constexpr float kSquashTime = 0.4f;
constexpr int kSquashVibrato = 12;
constexpr Vec2 kHop{0, 20};
constexpr float kHopTime = 0.2f;
constexpr int kHopVibrato = 4;
constexpr float kElasticity = 0.5f;

PressHandler* HandlerAround(const Object& object) {
  return object.Parent() ? object.Parent()->GetInParents<PressHandler>() : nullptr;
}

}  // namespace

void MButton::Start() {
  defaultPosition_ = Self().AnchoredPosition();
  defaultScale_ = Self().LocalScale();
  defaultRotation_ = Self().LocalRotation();
}

void MButton::ResetData() {
  Self().AnchoredPosition(defaultPosition_);
  Self().LocalScale(defaultScale_);
  Self().LocalRotation(defaultRotation_);
}

void MButton::interactable(bool on) {
  Interactable(on);
  if (auto* graphic = Get<Graphic>()) graphic->HitTarget(on);
  if (auto* collider = Get<Collider>()) collider->Enabled(on);
  ShowLook();
}

void MButton::ShowLook() {
  Image* image = Get<Image>();
  if (image && transition == Transition::Image) image->Picture(Interactable() ? spNormal : spDisabled);
}

void MButton::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (IsUsable()) {
    Grow(m_TAScale);
    onDown.Raise(*this);
  }
  if (PressHandler* around = HandlerAround(Self())) around->OnPointerDown(event);
}

void MButton::OnPointerUp(const PointerEvent& event) {
  Control::OnPointerUp(event);
  // Also when it was switched off under the finger, or it would stay large.
  Grow(0);
  if (IsUsable()) onUp.Raise(*this);
  // A release reaches the handler around as a cancel, which ends the press it got in OnPointerDown
  // without counting as a release there.
  if (PressHandler* around = HandlerAround(Self())) around->OnPointerCancel(event);
}

void MButton::OnPointerClick(const PointerEvent&) {
  if (!IsUsable()) return;
  DispatcherMgr::Emit("TutorialsTouchButton");
  if (bPlaySound && AudioMgr::I()) AudioMgr::I()->PlaySound(sSoundName);
  PlayClickEffect();
  onClick.Raise(*this);
}

void MButton::Grow(float amount) {
  // The target comes from the resting scale, not the current one, so quick presses do not add up:
  // 1 grows to 1.1 with m_TAScale at 0.1, and Grow(0) leads back to 1.
  if (touchani) Tweens::Scale(Self(), defaultScale_ + Vec2{amount, amount}, m_TADelay);
}

void MButton::PlayClickEffect() {
  if (transition == Transition::None) return;
  // A punch swings around the pose it starts from. Without the kill and the reset, a click during
  // an earlier punch would take a half-squashed pose for the resting one.
  Tweens::Kill(Self());
  ResetData();
  if (transition == Transition::Press1 || transition == Transition::Press2) {
    // Press1 squashes both axes, Press2 the width alone.
    Vec2 squash{kSquash, transition == Transition::Press1 ? kSquash : 0};
    Tweens::Punch(Self(), squash, kSquashTime, kSquashVibrato, kElasticity);
  } else if (transition == Transition::Press3) {
    Tweens::PunchPosition(Self(), kHop, kHopTime, kHopVibrato, kElasticity);
  }
}

}  // namespace popcove
