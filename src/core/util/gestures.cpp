/*
 * Keeps the last position of each finger by event id and raises gesture events from it. The number
 * of entries decides whether a drag is a move or a pinch, and any drag sets `bMove`, which
 * suppresses the click when the last finger lifts.
 */
#include "core/util/gestures.h"

#include "engine/app/input.h"

namespace popcove {
namespace {

constexpr float kPinchPerWheel = -500;

}  // namespace

void MouseTouchListening::OnPointerDown(const PointerEvent& event) {
  dictTouchs[event.id] = event.position;
  if (dictTouchs.size() == 2) return;
  bMove = false;
  FunTouchOptDown.Raise(event.position);
}

void MouseTouchListening::OnPointerUp(const PointerEvent& event) {
  dictTouchs.Remove(event.id);
  if (dictTouchs.empty() && !bMove) FunTouchOptClick.Raise(event.position);
}

void MouseTouchListening::OnDrag(const PointerEvent& event) {
  bMove = true;
  Vec2* last = dictTouchs.Find(event.id);
  if (!last) return;
  if (dictTouchs.size() == 1) {
    FunTouchOptMove.Raise(event.position - std::exchange(*last, event.position));
  } else if (dictTouchs.size() == 2) {
    Pinch(event);
  }
}

void MouseTouchListening::Pinch(const PointerEvent& event) {
  // These are references, so `after` sees the position stored below, while the centre still uses
  // the old one.
  const Vec2& first = dictTouchs.begin()->second;
  const Vec2& second = std::next(dictTouchs.begin())->second;
  Vec2 center = (first + second) / 2;
  float before = Distance(first, second);
  dictTouchs[event.id] = event.position;
  float after = Distance(first, second);
  // Fingers going from 200 to 150 pixels apart raise 50; spreading raises a negative number.
  if (after != before) FunTouchOptScale.Raise(center, before - after);
}

void MouseTouchListening::Update() {
  if (float wheel = Input::Wheel(); wheel != 0) FunTouchOptScale.Raise({}, wheel * kPinchPerWheel);
}

}  // namespace popcove
