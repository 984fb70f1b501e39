// Where an object is. World placements are worked out when asked for and kept until something above them moves.
#include "engine/scene/object.h"

namespace popcove {

void Object::Position(Vec2 position) { LocalPosition(parent_ ? parent_->WorldToLocal(position) : position); }

float Object::Rotation() const { return rotation_ + (parent_ ? parent_->Rotation() : 0); }
void Object::Rotation(float degrees) { LocalRotation(degrees - (parent_ ? parent_->Rotation() : 0)); }

Vec2 Object::WorldScale() const { return parent_ ? scale_ * parent_->WorldScale() : scale_; }

void Object::Stretch(float margin) {
  Anchors({{0, 0}, {1, 1}});
  SizeDelta({-2 * margin, -2 * margin});
  // The anchors span the parent, so a margin of 10 in a parent 100 wide leaves 80. With the pivot
  // at the left edge this moves it 10 to the right; with a centred pivot it is zero.
  AnchoredPosition((Vec2{0.5f, 0.5f} - pivot_) * 2 * margin);
}

Rect Object::LocalRect() const {
  Vec2 size = Size();
  Vec2 min = -size * pivot_;
  return {min, min + size};
}

Vec2 Object::AnchorPoint() const { return parent_ ? parent_->LocalRect().At(anchors_.At(pivot_)) : Vec2{}; }

Vec2 Object::AnchorSpan() const {
  return parent_ && anchors_.min != anchors_.max ? parent_->Size() * anchors_.Size() : Vec2{};
}

void Object::MarkStale() {
  // A stale object has only stale ones below it, so the walk can stop here.
  if (stale_) return;
  stale_ = true;
  if (placementWatched_) {
    for (const auto& component : components_) component->OnPlacementChanged();
  }
  for (const auto& child : children_) child->MarkStale();
}

void Object::RefreshPlacement() const {
  // Asking the parent for its placement refreshes it first, so no object becomes fresh under a
  // stale parent. MarkStale relies on that.
  Affine outer = parent_ ? parent_->ToWorld() : Affine{};
  toWorld_ = outer * Affine::From(LocalPosition(), rotation_, scale_);
  size_ = AnchorSpan() + sizeDelta_;
  stale_ = false;
}

}  // namespace popcove
