/*
 * Turns a collider's local size and offset into a world shape, and tells the index when that shape
 * may have changed. Enabling takes a slot there and disabling gives it back.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_index.h"

namespace popcove {

void Collider::Offset(Vec2 offset) {
  offset_ = offset;
  MarkChanged();
}

void Collider::MarkChanged() {
  // Changes made while disabled need no note, since enabling adds the collider afresh.
  if (slot_ >= 0) ColliderIndex::Get().MarkChanged(slot_);
}

void Collider::OnEnable() { slot_ = ColliderIndex::Get().Add(*this); }
void Collider::OnDisable() { ColliderIndex::Get().Remove(std::exchange(slot_, -1)); }

void BoxCollider::Size(Vec2 size) {
  size_ = size;
  MarkChanged();
}

Shape BoxCollider::WorldShape() const {
  const Affine& toWorld = Self().ToWorld();
  Vec2 scale{toWorld.xAxis.Length(), toWorld.yAxis.Length()};
  // An object scaled to nothing has no direction to divide out.
  Vec2 axis = scale.x > 0 ? toWorld.xAxis / scale.x : Vec2{1, 0};
  return Shape::Box(toWorld.Point(Offset()), Vec2{std::abs(size_.x), std::abs(size_.y)} * scale, axis);
}

void CircleCollider::Radius(float radius) {
  radius_ = radius;
  MarkChanged();
}

Shape CircleCollider::WorldShape() const {
  const Affine& toWorld = Self().ToWorld();
  return Shape::Circle(toWorld.Point(Offset()), radius_ * std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length()));
}

}  // namespace popcove
