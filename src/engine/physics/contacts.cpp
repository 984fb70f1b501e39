/*
 * Keeps the touching pairs from one fixed step to the next and tells both objects when a pair
 * enters, stays or exits. Moving bodies call Touch first; Settle then touches whatever overlaps
 * and ends each pair left unmarked. The mark lets a pair be reported once in a step, whichever of
 * the two finds it first.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/contact_listener.h"

namespace popcove {
namespace {

// A body that was stopped at a surface rests a rounding error away from it.
constexpr float kRestingGap = 0.001f;

using Message = void (ContactListener::*)(Collider&);

bool AreTouching(const Collider& a, const Collider& b) {
  return Contacts::CanTouch(a, b) && Overlaps(a.WorldShape(), b.WorldShape(), kRestingGap);
}

void Tell(Collider& collider, Message message, Collider& other) {
  // The loop ends as soon as a listener deactivates the object, so its later components do not
  // hear this message.
  const Object& object = collider.Self();
  // By index, since a listener may add components.
  for (std::size_t i = 0; i < object.Components().size() && object.ActiveInHierarchy(); ++i) {
    if (auto* listener = dynamic_cast<ContactListener*>(object.Components()[i].get())) (listener->*message)(other);
  }
}

void TellBoth(Collider& a, Collider& b, Message message) {
  Tell(a, message, b);
  Tell(b, message, a);
}

}  // namespace

bool Contacts::CanTouch(const Collider& a, const Collider& b) {
  return a.IsRunning() && b.IsRunning() && &a.Self() != &b.Self() &&
         Layers::ContactsOf(a.Self().Layer()).Contains(b.Self().Layer());
}

Contacts::Key Contacts::KeyOf(const Collider& a, const Collider& b) {
  // The smaller serial comes first, so (7, 3) and (3, 7) are one pair. Solidity is part of the
  // key: when a solid collider becomes a trigger, the collision exits and a trigger contact
  // enters.
  return {std::min(a.Serial(), b.Serial()), std::max(a.Serial(), b.Serial()), AreSolid(a, b)};
}

void Contacts::Touch(Collider& a, Collider& b) {
  bool solid = AreSolid(a, b);
  auto [entry, isNew] = pairs_.try_emplace(KeyOf(a, b), Pair{a, b, solid});
  if (std::exchange(entry->second.touched, true)) return;
  if (isNew) return TellBoth(a, b, solid ? &ContactListener::OnCollisionEnter : &ContactListener::OnTriggerEnter);
  TellBoth(a, b, solid ? &ContactListener::OnCollisionStay : &ContactListener::OnTriggerStay);
}

std::map<Contacts::Key, std::pair<Collider*, Collider*>> Contacts::FindOverlaps() {
  ColliderIndex& index = ColliderIndex::Get();
  std::map<Key, std::pair<Collider*, Collider*>> overlaps;
  // The emptier layer looks for the fuller one, so that a full board costs no more than the few things crossing it.
  auto search = [&](int layerA, int layerB) {
    if (index.CountOn(layerA) > index.CountOn(layerB)) std::swap(layerA, layerB);
    for (Collider* a : index.AllOn(layerA)) {
      Rect bounds = a->Bounds();
      Vec2 gap{kRestingGap, kRestingGap};
      // Widened like the shape test, or the index would pass over a collider resting just outside
      // the bounds.
      for (const auto* near : index.Near({bounds.min - gap, bounds.max + gap}, LayerMask::Of(layerB))) {
        // Within a single layer two colliders find each other; the shared key keeps one entry.
        if (AreTouching(*a, *near->collider)) overlaps[KeyOf(*a, *near->collider)] = {a, near->collider};
      }
    }
  };
  for (int layerA = 0; layerA < kLayerCount; ++layerA) {
    LayerMask partners = Layers::ContactsOf(layerA);
    // Contacts are allowed in both directions, so starting at layerA covers each pair of layers
    // once.
    for (int layerB = layerA; layerB < kLayerCount && partners.Bits() != 0; ++layerB) {
      if (partners.Contains(layerB)) search(layerA, layerB);
    }
  }
  return overlaps;
}

void Contacts::Settle() {
  for (auto [key, overlap] : FindOverlaps()) {
    // An earlier listener may have moved or disabled either of them.
    if (AreTouching(*overlap.first, *overlap.second)) Touch(*overlap.first, *overlap.second);
  }
  for (auto entry = pairs_.begin(); entry != pairs_.end();) {
    if (std::exchange(entry->second.touched, false)) {
      ++entry;
      continue;
    }
    // Taken out of the map before listeners run, so Has no longer finds the pair and the iterator
    // already stands on the next one.
    Pair ended = std::move(entry->second);
    entry = pairs_.erase(entry);
    if (!ended.a.IsReadable() || !ended.b.IsReadable()) continue;
    TellBoth(*ended.a, *ended.b, ended.solid ? &ContactListener::OnCollisionExit : &ContactListener::OnTriggerExit);
  }
}

}  // namespace popcove
