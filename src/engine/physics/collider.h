#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/object.h"

namespace popcove {

// A shape that queries find and other colliders touch, on its object's layer, for as long as it is enabled. It moves,
// turns and scales with the object.
class Collider : public Component {
 public:
  // A trigger reports what passes through it; two solid colliders stop a dynamic body.
  bool IsTrigger() const { return isTrigger_; }
  void IsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
  Vec2 Offset() const { return offset_; }
  void Offset(Vec2 offset);

  virtual Shape WorldShape() const = 0;
  Rect Bounds() const { return WorldShape().Bounds(); }

 protected:
  void MarkChanged();

 private:
  void OnCreate() final { WatchPlacement(); }
  void OnEnable() final;
  void OnDisable() final;
  void OnPlacementChanged() final { MarkChanged(); }

  Vec2 offset_;
  bool isTrigger_ = false;
  int slot_ = -1;  // in the index, while running
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}) : size_(size) {}

  Vec2 Size() const { return size_; }
  void Size(Vec2 size);

  Shape WorldShape() const override;

 private:
  Vec2 size_;
};

// Stays round on an unevenly scaled object: the larger scale counts.
class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}

  float Radius() const { return radius_; }
  void Radius(float radius);

  Shape WorldShape() const override;

 private:
  float radius_;
};

}  // namespace popcove
