/*
 * Turns the frame's touches and wheel into calls on handlers. A touch that begins gets a gesture
 * in a list that outlives the frame; it is found again by touch id and erased when the touch ends.
 * The gesture picks its press target and its drag target once, as the finger goes down, and later
 * events go to those two, whatever lies under the finger by then.
 */
#include "engine/widgets/pointer.h"

#include <vector>

#include "engine/app/input.h"
#include "engine/base/immortal.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/draw/hit_test.h"

namespace popcove {
namespace {

// In interface units. A finger that moves less is still tapping.
constexpr float kDragThreshold = 12;
constexpr float kWheelNotch = 0.1f;

template <class Handler>
Handler* AsRunning(Component* component) {
  return component && component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
}

bool Accepts(const PressHandler&) { return true; }
bool Accepts(const WheelHandler&) { return true; }
// A handler that refuses lets the search go on to the parents.
bool Accepts(const DragHandler& handler) { return handler.AcceptsDrag(); }

template <class Handler>
Object* NearestWith(Object* object) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (auto* handler = AsRunning<Handler>(component.get()); handler && Accepts(*handler)) return object;
    }
  }
  return nullptr;
}

// A handler may add components, or deactivate the object for those after it.
template <class Handler, class Argument>
void Send(const Ref<Object>& target, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
  for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
    if (auto* handler = AsRunning<Handler>(target->Components()[i].get())) (handler->*method)(argument);
  }
}

Object* ObjectAt(Vec2 screenPoint) {
  Graphic* graphic = TopGraphicAt(screenPoint);
  return graphic ? &graphic->Self() : nullptr;
}

// One finger, from going down to coming up.
class Gesture {
 public:
  explicit Gesture(const Touch& touch) : event_{touch.id, touch.position, {}, touch.position} {}

  int Id() const { return event_.id; }

  void Begin() {
    Object* hit = ObjectAt(event_.position);
    pressed_ = NearestWith<PressHandler>(hit);
    dragged_ = NearestWith<DragHandler>(hit);
    if (dragged_ && dragged_->Get<DragHandler>()->IsFlying()) pressed_ = nullptr;
    // The two may be different objects, such as a button and a list around it; both hear of the
    // finger until a drag decides between them.
    Send(pressed_, &PressHandler::OnPointerDown, event_);
    Send(dragged_, &DragHandler::OnDragPossible, event_);
  }

  void MoveTo(Vec2 position) {
    // Measured from the last call, so it is zero in the frame in which the touch begins.
    event_.delta = position - event_.position;
    event_.position = position;
    // What was hidden under the finger must not be clicked if it comes back.
    if (pressed_ && !pressed_->ActiveInHierarchy()) pressed_ = nullptr;
    if (!dragged_ || event_.delta == Vec2{}) return;
    // Measured from where the finger went down, so slow drifting adds up. At a scale factor of 2
    // the drag begins beyond 24 screen units.
    if (!dragging_ && Distance(position, event_.pressPosition) > kDragThreshold * Canvas::ScaleFactor()) BeginDrag();
    if (dragging_) Send(dragged_, &DragHandler::OnDrag, event_);
  }

  void End(bool cancelled) {
    // Goes out before the hit test below, so a shape that the handler restores here already counts
    // for the click.
    Send(pressed_, cancelled ? &PressHandler::OnPointerCancel : &PressHandler::OnPointerUp, event_);
    if (dragging_) {
      Send(dragged_, &DragHandler::OnEndDrag, event_);
    } else if (!cancelled && pressed_ && !pressed_->IsDoomed() && pressed_ == Pointer::PressTargetAt(event_.position)) {
      Send(pressed_, &PressHandler::OnPointerClick, event_);
    }
  }

 private:
  void BeginDrag() {
    dragging_ = true;
    // Emptied before the cancel is sent, so End has nothing left to release or click. An object
    // that is both targets stays pressed and gets its OnPointerUp at the end, but no click.
    if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerCancel, event_);
    Send(dragged_, &DragHandler::OnBeginDrag, event_);
  }

  PointerEvent event_;
  Ref<Object> pressed_;
  Ref<Object> dragged_;
  bool dragging_ = false;
};

}  // namespace

Vec2 PointerEvent::WorldPosition() const { return Camera::ScreenToWorld(position); }
Vec2 PointerEvent::PositionIn(const Object& space) const { return space.WorldToLocal(WorldPosition()); }
Vec2 PointerEvent::DeltaIn(const Object& space) const {
  // Converts both points and subtracts, because WorldToLocal takes a point and not a distance.
  return PositionIn(space) - space.WorldToLocal(Camera::ScreenToWorld(position - delta));
}

bool Pointer::IsOverUi() { return TopGraphicAt(Input::PointerPosition()) != nullptr; }

Object* Pointer::PressTargetAt(Vec2 screenPoint) { return NearestWith<PressHandler>(ObjectAt(screenPoint)); }

void Pointer::Dispatch() {
  auto& gestures = Immortal<std::vector<Gesture>>();
  for (const Touch& touch : Input::Touches()) {
    if (touch.began) gestures.emplace_back(touch).Begin();
    auto gesture = std::ranges::find(gestures, touch.id, &Gesture::Id);
    // A touch whose beginning was not seen here has no gesture and is ignored.
    if (gesture == gestures.end()) continue;
    gesture->MoveTo(touch.position);
    if (!touch.ended) continue;
    gesture->End(touch.cancelled);
    gestures.erase(gesture);
  }

  if (float wheel = Input::Wheel(); wheel != 0) {
    // A wheel value of 0.2 arrives as 2 notches. With no handler under the pointer the target is
    // null, and Send does nothing.
    Send(NearestWith<WheelHandler>(ObjectAt(Input::PointerPosition())), &WheelHandler::OnWheel, wheel / kWheelNotch);
  }
}

}  // namespace popcove
