#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace popcove {

class ClipPlayer;
class ParticleSystem;

// Catches falling bubbles, which score as they land.
class Pot final : public Component, public ContactListener {
 public:
  // Both stay with the pot and are played again for each catch, so that a downpour makes no objects.
  Ref<ParticleSystem> splash;
  Ref<ClipPlayer> wobble;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace popcove
