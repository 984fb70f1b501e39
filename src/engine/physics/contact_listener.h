#pragma once

namespace popcove {

class Collider;

// For a component that wants to hear what its object's colliders touch:
//
//   class Basket : public Component, public ContactListener { void OnTriggerEnter(Collider& other) override; };
//
// Any two colliders touch whose layers allow it (Layers::AllowContacts), with or without a body. Both objects hear of
// it during the fixed step, once for each pair of colliders, and disabled components hear too. A listener may change or
// destroy anything. A collider that is disabled or destroyed, or changes to another layer, exits at the next step.
class ContactListener {
 public:
  // Both colliders are solid.
  virtual void OnCollisionEnter([[maybe_unused]] Collider& other) {}
  virtual void OnCollisionStay([[maybe_unused]] Collider& other) {}
  virtual void OnCollisionExit([[maybe_unused]] Collider& other) {}

  // At least one of them is a trigger.
  virtual void OnTriggerEnter([[maybe_unused]] Collider& other) {}
  virtual void OnTriggerStay([[maybe_unused]] Collider& other) {}
  virtual void OnTriggerExit([[maybe_unused]] Collider& other) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace popcove
