#include "engine/widgets/scroller.h"

#include "engine/app/time.h"

namespace popcove {
namespace {

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

constexpr float kRestSpeed = 5;
constexpr float kFlyingSpeed = 250;
constexpr float kRestDistance = 0.5f;
constexpr float kWheelStep = 90;
// How much of each frame's finger speed goes into the speed of a fling.
constexpr float kFlingResponse = 0.35f;
// Past an end: how much of the finger's movement the content follows at first, and what is left after each frame of
// the speed and of the distance.
constexpr float kGive = 0.55f;
constexpr float kOvershootDamping = 0.6f;
constexpr float kSpringBack = 0.82f;

// The content lags ever further behind a finger that pulls past the end, and never leaves the viewport.
float Stretch(float pull, float viewport) { return pull * kGive * viewport / (std::abs(pull) * kGive + viewport); }
float PullFor(float stretch, float viewport) {
  return stretch * viewport / (kGive * std::max(viewport - std::abs(stretch), 1.0f));
}

}  // namespace

bool Scroller::IsFlying() const { return velocity_.Length() > kFlyingSpeed; }

void Scroller::OnDragPossible(const PointerEvent&) {
  if (!IsDragging()) StopMovement();
}

void Scroller::OnBeginDrag(const PointerEvent& event) {
  if (IsDragging()) return;
  StopMovement();
  dragPointer_ = event.id;
}

void Scroller::OnDrag(const PointerEvent& event) {
  if (dragPointer_ != event.id) return;
  Vec2 delta = event.DeltaIn(Self());
  Vec2 offset = Offset();
  Rect limits = OffsetLimits();
  for (auto axis : kAxes) {
    if (!Moves(axis)) continue;
    auto inside = [&](float value) { return std::clamp(value, limits.min.*axis, limits.max.*axis); };
    float viewport = std::max(Self().Size().*axis, 1.0f);
    float& value = offset.*axis;
    float pulled = inside(value) + PullFor(value - inside(value), viewport) + delta.*axis;
    value = inside(pulled) + (elastic ? Stretch(pulled - inside(pulled), viewport) : 0);
  }
  draggedThisFrame_ += offset - Offset();
  Offset(offset);
}

void Scroller::OnEndDrag(const PointerEvent& event) {
  if (dragPointer_ == event.id) dragPointer_.reset();
}

void Scroller::OnWheel(float notches) {
  if (!AcceptsDrag() || IsDragging()) return;
  StopMovement();
  Vec2 offset = Offset();
  Rect limits = OffsetLimits();
  bool sideways = horizontal && (!vertical || limits.min.y == limits.max.y);
  auto axis = sideways ? &Vec2::x : &Vec2::y;
  offset.*axis += (sideways ? notches : -notches) * kWheelStep;
  offset.*axis = std::clamp(offset.*axis, limits.min.*axis, limits.max.*axis);
  Offset(offset);
}

Vec2 Scroller::OffsetFraction() const {
  Rect limits = OffsetLimits();
  Vec2 fraction{0, 1};
  for (auto axis : kAxes) {
    float span = limits.Size().*axis;
    if (span > 0) fraction.*axis = Clamp01((limits.max.*axis - Offset().*axis) / span);
  }
  return fraction;
}

void Scroller::OffsetFraction(Vec2 fraction) {
  Rect limits = OffsetLimits();
  Offset(limits.max - limits.Size() * fraction);
}

void Scroller::Glide() {
  Vec2 offset = Offset();
  Rect limits = OffsetLimits();
  for (auto axis : kAxes) {
    if (!Moves(axis)) continue;
    float& speed = velocity_.*axis;
    float& value = offset.*axis;
    speed *= std::pow(decelerationRate, Time::Delta());
    if (std::abs(speed) < kRestSpeed) speed = 0;
    value += speed * Time::Delta();

    float inside = std::clamp(value, limits.min.*axis, limits.max.*axis);
    if (value == inside) continue;
    float overshoot = elastic ? (value - inside) * kSpringBack : 0;
    bool settled = std::abs(overshoot) < kRestDistance;
    value = settled ? inside : inside + overshoot;
    speed = settled ? 0 : speed * kOvershootDamping;
  }
  Offset(offset);
}

void Scroller::OnDisable() {
  dragPointer_.reset();
  velocity_ = {};
}

void Scroller::LateUpdate() {
  if (IsDragging()) {
    velocity_ = Lerp(velocity_, draggedThisFrame_ / Time::Delta(), kFlingResponse);
  } else {
    Glide();
  }
  draggedThisFrame_ = {};

  if (reportedOffset_ == Offset()) return;
  OnMoved();
  // Read again, because a listener may have pushed the content back.
  reportedOffset_ = Offset();
}

}  // namespace popcove
