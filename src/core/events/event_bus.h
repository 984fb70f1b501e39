#pragma once

#include "core/types/event_name.h"
#include "engine/base/callback.h"
#include "engine/base/json.h"

namespace popcove {

class Object;

// Carries refresh signals between features that do not know each other. The newest handler hears first.
//
//   EEvent::Register(EEventName::HeadRefresh, {this, &Badge::OnHeadRefresh});
class EEvent {
 public:
  // Null for most events.
  using Param = const Json&;
  using Handler = Callback<Param>;

  // An equal handler is not added twice. With a condition object, it is skipped once that object is destroyed.
  static void Register(EEventName eventName, const Handler& func, Object* conditionObj = nullptr);
  // Without a handler, removes all of the event's.
  static void Remove(EEventName eventName, const Handler& func = nullptr);
  static void Execute(EEventName eventName, Param param = {});
};

}  // namespace popcove
