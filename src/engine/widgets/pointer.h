// Fingers and the mouse on the interface. An event goes to the topmost graphic under the pointer, and from there up
// through its parents to the first object with a running component that implements the handler.
#pragma once

#include "engine/base/math.h"

namespace popcove {

class Object;

// Positions are on the logical screen.
struct PointerEvent {
  int id = 0;
  Vec2 position;
  Vec2 delta;  // since the previous frame
  Vec2 pressPosition;

  Vec2 WorldPosition() const;
  Vec2 PositionIn(const Object& space) const;
  Vec2 DeltaIn(const Object& space) const;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, if the finger lifted over the object it went down on.
  virtual void OnPointerClick(const PointerEvent&) {}
  // In place of OnPointerUp, when the system took the touch away or it became another object's drag.
  virtual void OnPointerCancel(const PointerEvent& event) { OnPointerUp(event); }

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  // While false, drags pass on to the parents.
  virtual bool AcceptsDrag() const { return true; }
  // While true, a finger that goes down only catches it, and presses nothing.
  virtual bool IsFlying() const { return false; }
  // A finger has gone down on this object or below it, and may or may not go on to drag.
  virtual void OnDragPossible(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  // Away from the player is positive.
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

namespace Pointer {

// Whether a graphic that takes hits lies under the first touch or the mouse.
bool IsOverUi();

// The object that a press at this point of the screen would go to.
Object* PressTargetAt(Vec2 screenPoint);

// The application's step.
void Dispatch();

}  // namespace Pointer
}  // namespace popcove
