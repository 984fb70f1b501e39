#include "engine/physics/body.h"

#include "engine/app/time.h"
#include "engine/base/immortal.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"

namespace popcove {
namespace {

constexpr float kLeastMass = 0.0001f;
// Enough to slide along one surface into a corner.
constexpr int kMostSlides = 3;
// Any less motion towards a surface is the rounding error of a slide along it.
constexpr float kLeastApproach = 1e-6f;

struct Meeting {
  Impact impact;
  Collider* own;
  Collider* other;
};

// All that the object's colliders would touch on the way, first things first.
std::vector<Meeting> FindMeetings(const Object& object, Vec2 motion) {
  std::vector<Meeting> meetings;
  for (const auto& component : object.Components()) {
    auto* own = dynamic_cast<Collider*>(component.get());
    if (!own || !own->IsRunning()) continue;
    Shape shape = own->WorldShape();
    Rect area =
        Rect::Around(shape.center + motion / 2, shape.Bounds().Size() + Vec2{std::abs(motion.x), std::abs(motion.y)});
    for (const auto* near : ColliderIndex::Get().Near(area, Layers::ContactsOf(object.Layer()))) {
      if (auto impact = Sweep(shape, motion, near->shape)) meetings.push_back({*impact, own, near->collider});
    }
  }
  std::ranges::sort(meetings, {}, [](const Meeting& meeting) {
    return std::tuple(meeting.impact.fraction, meeting.other->Serial(), meeting.own->Serial());
  });
  return meetings;
}

}  // namespace

std::vector<Body*>& Body::Running() { return Immortal<std::vector<Body*>>(); }

void Body::OnEnable() { Running().push_back(this); }
void Body::OnDisable() { std::erase(Running(), this); }

void Body::Mass(float mass) { mass_ = std::max(mass, kLeastMass); }

Vec2 Body::DrawnOffset() const {
  // One that was placed by hand since its step is shown where it was put.
  if (!IsRunning() || Position() != stepEnd_) return {};
  return (stepStart_ - stepEnd_) * (1 - Time::StepFraction());
}

void Body::Step(Contacts& contacts) {
  Accelerate();
  stepStart_ = Position();
  float secondsLeft = Time::kFixedStep;
  for (int slide = 0; slide < kMostSlides && secondsLeft > 0 && velocity_ != Vec2{}; ++slide) {
    secondsLeft = Travel(secondsLeft, contacts);
  }
  stepEnd_ = Position();
}

void Body::Accelerate() {
  Vec2 force = std::exchange(force_, {});
  if (!isKinematic_) velocity_ += (force / mass_ + Physics::kGravity * gravityScale_) * Time::kFixedStep;
}

// Moves in one straight line. Answers the time that is left for sliding along a surface the body was already touching.
float Body::Travel(float seconds, Contacts& contacts) {
  const Vec2 start = Position();
  const Vec2 motion = velocity_ * seconds;
  auto motionState = [this] { return std::tuple(Position(), velocity_, force_, IsRunning()); };

  for (auto [impact, own, other] : FindMeetings(Self(), motion)) {
    if (!Contacts::CanTouch(*own, *other)) continue;
    bool isKnown = contacts.Has(*own, *other);
    bool blocks = !isKinematic_ && Contacts::AreSolid(*own, *other) && Dot(motion, impact.normal) < -kLeastApproach;
    if (isKnown && !blocks) continue;

    Position(start + motion * impact.fraction);
    if (blocks) velocity_ -= impact.normal * Dot(velocity_, impact.normal);
    if (isKnown) return seconds * (1 - impact.fraction);

    auto before = motionState();
    contacts.Touch(*own, *other);
    if (blocks || motionState() != before) return 0;
  }
  Position(start + motion);
  return 0;
}

SmoothedBodies::SmoothedBodies() {
  for (Body* body : Body::Running()) {
    Vec2 offset = body->DrawnOffset();
    if (offset == Vec2{}) continue;
    moved_.push_back({&body->Self(), body->Self().AnchoredPosition()});
    body->Position(body->Position() + offset);
  }
}

SmoothedBodies::~SmoothedBodies() {
  for (auto [object, anchoredPosition] : moved_) object->AnchoredPosition(anchoredPosition);
}

}  // namespace popcove
