#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace popcove {

class Contacts;

// Moves its object in every fixed step, without ever turning it. The object's own colliders are swept along the way,
// so nothing is missed at any speed, and contacts are entered in the order they are met.
//
// While a contact is entered the object stands where it first touched. It stays there for the rest of the step if a
// listener changes its motion, or if a dynamic body has met something solid: that takes away its speed into the
// obstacle, and nothing bounces.
class Body final : public Component {
 public:
  // A kinematic body keeps its velocity whatever the forces and obstacles.
  bool IsKinematic() const { return isKinematic_; }
  void IsKinematic(bool isKinematic) { isKinematic_ = isKinematic; }
  float Mass() const { return mass_; }
  void Mass(float mass);
  float GravityScale() const { return gravityScale_; }
  void GravityScale(float scale) { gravityScale_ = scale; }
  Vec2 Velocity() const { return velocity_; }
  void Velocity(Vec2 velocity) { velocity_ = velocity; }

  // Acts for the length of the next step: 16 on a mass of 0.01 adds 32 units a second.
  void AddForce(Vec2 force) { force_ += force; }

  // From where it is to where this frame shows it: see SmoothedBodies.
  Vec2 DrawnOffset() const;

 private:
  friend class Physics;
  friend class SmoothedBodies;

  static std::vector<Body*>& Running();

  void OnEnable() override;
  void OnDisable() override;

  void Step(Contacts& contacts);
  void Accelerate();
  float Travel(float seconds, Contacts& contacts);

  Vec2 velocity_;
  Vec2 force_;
  float mass_ = 1;
  float gravityScale_ = 1;
  bool isKinematic_ = false;
  Vec2 stepStart_;
  Vec2 stepEnd_;
};

// Steps and frames do not keep time with each other, so bodies would judder. While one of these exists, they stand
// between their last two steps. For drawing only: the game never sees these positions.
class SmoothedBodies {
 public:
  SmoothedBodies();
  SmoothedBodies(const SmoothedBodies&) = delete;
  ~SmoothedBodies();

 private:
  struct Moved {
    Object* object;
    Vec2 anchoredPosition;
  };

  std::vector<Moved> moved_;
};

}  // namespace popcove
