/*
 * Answers overlap and line queries, and runs the fixed step. A query takes candidates from the
 * collider index by their bounds, tests the exact shapes, sorts what is left and keeps one result
 * for each object; the public forms return the first, a copy of all, or as many as fit. The step
 * moves the running bodies in turn, then settles the contacts.
 */
#include "engine/physics/physics.h"

#include "engine/base/immortal.h"
#include "engine/physics/body.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/contacts.h"

namespace popcove {
namespace {

// Kept from one query to the next, so that queries do not allocate.
struct Results {
  std::vector<const ColliderIndex::Entry*> overlapping;
  std::vector<Collider*> colliders;
  std::vector<CastHit> hits;
};

const std::vector<Collider*>& FindOverlaps(Vec2 center, float radius, LayerMask layers) {
  // The answer refers to this shared storage, which the next query overwrites, so the public
  // methods hand out copies.
  Results& results = Immortal<Results>();
  Shape circle = Shape::Circle(center, radius);
  results.overlapping.clear();
  for (const auto* near : ColliderIndex::Get().Near(circle.Bounds(), layers)) {
    if (Overlaps(circle, near->shape)) results.overlapping.push_back(near);
  }
  std::ranges::sort(results.overlapping, [](const auto* a, const auto* b) {
    return a->objectSerial != b->objectSerial ? a->objectSerial < b->objectSerial
                                              : a->collider->Serial() < b->collider->Serial();
  });
  results.colliders.clear();
  const ColliderIndex::Entry* previous = nullptr;
  for (const auto* entry : results.overlapping) {
    // Sorting has put an object's colliders side by side, so a look at the previous entry is
    // enough. Object serials 4, 4, 7 give two results, and object 4 is represented by its collider
    // with the lower serial.
    if (!previous || previous->objectSerial != entry->objectSerial) results.colliders.push_back(entry->collider);
    previous = entry;
  }
  return results.colliders;
}

const std::vector<CastHit>& FindHits(Vec2 from, Vec2 to, LayerMask layers) {
  std::vector<CastHit>& hits = Immortal<Results>().hits;
  hits.clear();
  const Vec2 motion = to - from;
  const Rect area{{std::min(from.x, to.x), std::min(from.y, to.y)}, {std::max(from.x, to.x), std::max(from.y, to.y)}};
  for (const auto* near : ColliderIndex::Get().Near(area, layers)) {
    // Most of what lies in the area of a slanted segment is well to one side of it.
    Vec2 half = near->bounds.Size() / 2;
    // Both sides of the comparison carry the length of the motion, which saves a division. For
    // motion (4, 3) and a half size of (0.5, 0.5) the reach is 3.5; a centre at (0, 2) from the
    // start gives 8 and is skipped.
    float reachAcross = std::abs(motion.x) * half.y + std::abs(motion.y) * half.x;
    if (std::abs(Cross(motion, near->shape.center - from)) > reachAcross) continue;

    std::optional<Impact> impact = Sweep(Shape::Circle(from, 0), motion, near->shape);
    if (!impact) continue;
    Vec2 normal = impact->fraction > 0 ? impact->normal : -motion.Normalized();
    hits.push_back({near->collider, from + motion * impact->fraction, normal, motion.Length() * impact->fraction});
  }
  std::ranges::sort(hits, {}, [](const CastHit& hit) { return std::pair(hit.distance, hit.collider->Serial()); });

  auto kept = hits.begin();
  for (const CastHit& hit : hits) {
    auto isSameObject = [&hit](const CastHit& earlier) { return &earlier.collider->Self() == &hit.collider->Self(); };
    // Hits on one object may have others between them, so each is compared with all those kept.
    // The nearest stays, and the write position never passes the hit being read, so nothing unread
    // is overwritten.
    if (std::none_of(hits.begin(), kept, isSameObject)) *kept++ = hit;
  }
  hits.erase(kept, hits.end());
  return hits;
}

template <class T>
std::span<T> Fill(std::span<T> buffer, const std::vector<T>& results) {
  // A short buffer cuts off the end of the sorted results; a long one keeps its remaining elements
  // as they were.
  std::size_t count = std::min(buffer.size(), results.size());
  std::copy_n(results.begin(), count, buffer.begin());
  return buffer.first(count);
}

}  // namespace

Collider* Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  const auto& found = FindOverlaps(center, radius, layers);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask layers) {
  return FindOverlaps(center, radius, layers);
}

std::span<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers, std::span<Collider*> buffer) {
  return Fill(buffer, FindOverlaps(center, radius, layers));
}

std::optional<CastHit> Physics::LineCast(Vec2 from, Vec2 to, LayerMask layers) {
  const auto& hits = FindHits(from, to, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<CastHit> Physics::LineCastAll(Vec2 from, Vec2 to, LayerMask layers) { return FindHits(from, to, layers); }

std::span<CastHit> Physics::LineCast(Vec2 from, Vec2 to, LayerMask layers, std::span<CastHit> buffer) {
  return Fill(buffer, FindHits(from, to, layers));
}

void Physics::Step() {
  Contacts& contacts = Immortal<Contacts>();
  // A copy, since listeners enable and disable bodies.
  for (Body* body : std::vector<Body*>(Body::Running())) {
    // A body that an earlier listener disabled is skipped. One enabled during the loop is not in
    // the copy and first moves in the next step.
    if (body->IsRunning()) body->Step(contacts);
  }
  // Comes after the last body has moved, since overlaps and exits are judged by where everything
  // ends up.
  contacts.Settle();
}

}  // namespace popcove
