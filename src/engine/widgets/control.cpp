#include "engine/widgets/control.h"

#include "engine/app/time.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"

namespace popcove {
namespace {

// A lively spring: it is down in a few frames and bounces once on the way back.
constexpr float kStiffness = 900;
constexpr float kDamping = 22;
constexpr float kRestSquash = 0.01f;
constexpr float kRestSpeed = 0.2f;

constexpr Color kGreyOutline = Color::Hex(0x555a66);

}  // namespace

void Control::Interactable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  pressed_ = false;
  if (greysOut) ShowGrey(!interactable);
  OnStateChanged();
}

bool Control::IsUsable() const { return IsRunning() && interactable_ && CanvasGroup::AllowsInteraction(Self()); }

std::string Control::Caption() const {
  for (const Label* label : Self().GetAllInChildren<Label>()) {
    if (label->IsRunning() && !label->Text().empty()) return label->PlainText();
  }
  return {};
}

void Control::OnPointerDown(const PointerEvent&) { Pressed(IsUsable()); }

void Control::OnPointerUp(const PointerEvent&) {
  // Whether this is a click is about to be tested, and a finger near the edge would miss the squashed shape.
  ShowSquash(0);
  Pressed(false);
}

void Control::Pressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) OnStateChanged();
}

void Control::OnDisable() {
  pressed_ = false;
  squash_ = squashSpeed_ = 0;
  ShowSquash(0);
}

void Control::LateUpdate() {
  float goal = pressed_ ? 1 : 0;
  if (!pressed_ && squash_ == 0 && squashSpeed_ == 0) return;
  squashSpeed_ += ((goal - squash_) * kStiffness - squashSpeed_ * kDamping) * Time::Delta();
  squash_ += squashSpeed_ * Time::Delta();
  if (std::abs(goal - squash_) < kRestSquash && std::abs(squashSpeed_) < kRestSpeed) {
    squash_ = goal;
    squashSpeed_ = 0;
  }
  ShowSquash(squash_);
}

void Control::ShowSquash(float squash) {
  // A scale other than the one left here comes from a tween or from the game, and is the new one to return to.
  if (Self().LocalScale() != shownScale_) restScale_ = Self().LocalScale();
  shownScale_ = restScale_ * Lerp(1.0f, pressedScale, squash);
  Self().LocalScale(shownScale_);
}

void Control::ShowGrey(bool grey) {
  for (Image* image : Self().GetAllInChildren<Image>()) image->Greyed(grey);
  for (const auto& [label, outline] : std::exchange(outlinesBeforeGrey_, {})) {
    if (label) label->Outline(outline, label->OutlineWidth());
  }
  if (!grey) return;
  for (Label* label : Self().GetAllInChildren<Label>()) {
    outlinesBeforeGrey_.emplace_back(label, label->OutlineColor());
    label->Outline(kGreyOutline, label->OutlineWidth());
  }
}

}  // namespace popcove
