#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/widgets/pointer.h"

namespace popcove {

// How scrolling feels: the drag, the glide after it, the give at the ends and the mouse wheel. Its object is the
// viewport, and needs a graphic that takes hits. What moves is up to ScrollView and RecyclingList.
class Scroller : public Component, public DragHandler, public WheelHandler {
 public:
  // The directions in which it moves.
  bool horizontal = false;
  bool vertical = true;
  // While false, only code moves it.
  bool draggable = true;
  // Whether it can be pulled past its ends.
  bool elastic = true;
  // The share of its speed that is left after gliding for a second.
  float decelerationRate = 0.135f;

  // Of the content, in its own units a second: positive y moves it up.
  Vec2 Velocity() const { return velocity_; }
  void Velocity(Vec2 velocity) { velocity_ = velocity; }
  virtual void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragPointer_.has_value(); }

  bool AcceptsDrag() const override { return draggable && (horizontal || vertical); }
  bool IsFlying() const override;
  void OnDragPossible(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  // How far the content has been moved, and the values between which it may come to rest.
  virtual Vec2 Offset() const = 0;
  virtual void Offset(Vec2 offset) = 0;
  virtual Rect OffsetLimits() const = 0;
  // At most once a frame, when the offset has changed for whatever reason.
  virtual void OnMoved() = 0;

  // From (0, 0) with the content's lower left corner in view to (1, 1) with its upper right.
  Vec2 OffsetFraction() const;
  void OffsetFraction(Vec2 fraction);

  // One frame's movement while no finger holds it.
  virtual void Glide();

  void OnDisable() override;
  // After the layouts, which decide how large the content is.
  int UpdateOrder() const override { return 1; }
  void LateUpdate() override;

 private:
  bool Moves(float Vec2::*axis) const { return axis == &Vec2::x ? horizontal : vertical; }

  Vec2 velocity_;
  Vec2 draggedThisFrame_;
  std::optional<int> dragPointer_;
  std::optional<Vec2> reportedOffset_;
};

}  // namespace popcove
