#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace popcove {

struct CastHit {
  Collider* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

// Questions about colliders. They see every change at once, include triggers and give one hit for each object.
//
// Each comes in three forms: the first hit, all hits, and as many as fit in a buffer. The last answers the part of the
// buffer that it filled and does not allocate.
class Physics {
 public:
  static constexpr Vec2 kGravity{0, -9.81f};

  // In the order the objects were created. A radius of 0 asks about a point.
  static Collider* OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());
  static std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask layers = LayerMask::All());
  static std::span<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers, std::span<Collider*> buffer);

  // Nearest first. A collider that contains `from` is hit there: at distance 0, its normal against the segment.
  static std::optional<CastHit> LineCast(Vec2 from, Vec2 to, LayerMask layers = LayerMask::All());
  static std::vector<CastHit> LineCastAll(Vec2 from, Vec2 to, LayerMask layers = LayerMask::All());
  static std::span<CastHit> LineCast(Vec2 from, Vec2 to, LayerMask layers, std::span<CastHit> buffer);

  // The application's fixed step: moves the bodies and reports contacts.
  static void Step();
};

}  // namespace popcove
