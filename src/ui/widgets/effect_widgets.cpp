/*
 * Turns an object a little each frame, and puts copies of effect templates where an object was
 * disabled.
 */
#include "ui/widgets/effect_widgets.h"

#include "engine/app/time.h"
#include "engine/scene/scenes.h"
#include "gameplay/board/wait_markers.h"

namespace popcove {

// The remainder keeps the angle within one turn: 350 degrees plus 20 becomes 10.
void RotMy::Update() { Self().LocalRotation(std::fmod(Self().LocalRotation() + speed * Time::Delta(), 360.0f)); }

void DisableEffectSpawner::OnDisable() {
  // The end of the run unloads the scene too.
  if (Scenes::IsUnloading()) return;
  for (const Template& effect : instantiatePrefabs) {
    Object* copy = Instantiate(effect, Position());
    if (!copy) continue;
    copy->Rotation(Self().Rotation());
    WaitForDestroyComponent::Mark(*copy);
  }
}

}  // namespace popcove
