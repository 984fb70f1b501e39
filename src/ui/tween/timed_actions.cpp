/*
 * Hides or destroys objects by scheduling delayed calls when a component is enabled or created.
 */
#include "ui/tween/timed_actions.h"

#include "engine/particles/particle_system.h"

namespace popcove {

void ActionDelayShow::OnEnable() {
  // The stable sort keeps entries with equal delays in their listed order.
  std::ranges::stable_sort(objList, {}, &Entry::deley);
  for (const Entry& entry : objList) {
    Object* object = entry.obj.Get();
    if (!object) continue;
    object->Active(false);
    After(entry.deley, {object, [object] { object->Active(true); }});
  }
}

void ParticleSystemControl::OnCreate() {
  if (!bDestroySelf) return;
  float longest = 0;
  for (const ParticleSystem* system : Self().GetAllInChildren<ParticleSystem>()) {
    longest = std::max(longest, system->LongestLife());
  }
  // Lives of 0.5 and 2 s give a delay of 2 s.
  After(longest, {this, [this] { Self().Destroy(); }});
}

}  // namespace popcove
