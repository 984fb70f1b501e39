#pragma once

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace popcove {

// Turns the fingers on its graphic into gestures. Positions and distances are in screen pixels.
class MouseTouchListening final : public Component, public PressHandler, public DragHandler {
 public:
  using FunTouch = Event<Vec2>;
  using FunScale = Event<Vec2, float>;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  FunTouch FunTouchOptDown;
  FunTouch FunTouchOptClick;  // a release without a drag
  FunTouch FunTouchOptMove;   // one finger, by how much
  FunScale FunTouchOptScale;  // a pinch or the wheel: the centre, and how much closer the fingers came

 private:
  void Update() override;
  void Pinch(const PointerEvent& event);

  OrderedMap<int, Vec2> dictTouchs;
  bool bMove = false;
};

}  // namespace popcove
