#pragma once

#include "engine/base/callback.h"
#include "engine/scene/routine.h"

namespace popcove {

// Delayed calls that outlast scenes.
class DelayCallBack {
 public:
  // At the end of the run nothing can wait any more, so the action is then called at once.
  static RoutineHandle Start(float seconds, Action action);
  static void Stop(RoutineHandle& handle);
};

}  // namespace popcove
