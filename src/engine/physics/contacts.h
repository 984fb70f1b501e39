#pragma once

#include <map>
#include <tuple>

#include "engine/physics/collider.h"

namespace popcove {

// The pairs of colliders that touch, and the telling of their listeners.
class Contacts {
 public:
  static bool CanTouch(const Collider& a, const Collider& b);
  static bool AreSolid(const Collider& a, const Collider& b) { return !a.IsTrigger() && !b.IsTrigger(); }

  bool Has(const Collider& a, const Collider& b) const { return pairs_.contains(KeyOf(a, b)); }
  // Enters the contact, or stays in it; once in a step.
  void Touch(Collider& a, Collider& b);
  // Ends a step: touches all that overlaps now, and exits what was not touched.
  void Settle();

 private:
  // In creation order, so that the same game tells the same story.
  using Key = std::tuple<std::uint64_t, std::uint64_t, bool>;

  struct Pair {
    Ref<Collider> a;
    Ref<Collider> b;
    bool solid;
    bool touched = false;
  };

  static Key KeyOf(const Collider& a, const Collider& b);
  static std::map<Key, std::pair<Collider*, Collider*>> FindOverlaps();

  std::map<Key, Pair> pairs_;
};

}  // namespace popcove
