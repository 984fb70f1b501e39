/*
 * Runs delayed actions on one shared host component, made when first needed.
 */
#include "data/store/delay_call_back.h"

#include "core/util/utils.h"
#include "engine/scene/scenes.h"

namespace popcove {

RoutineHandle DelayCallBack::Start(float seconds, Action action) {
  static Ref<Component> host;
  if (!host.IsSet() && !Scenes::IsUnloading()) host = Utils::GetDontDestroyObject("DelayCallBack").Add<Component>();
  if (host && host->IsRunning()) return host->After(seconds, std::move(action));
  action();
  return {};
}

// The caller's handle is emptied before the routine stops, so it no longer refers to it.
void DelayCallBack::Stop(RoutineHandle& handle) { std::exchange(handle, {}).Stop(); }

}  // namespace popcove
