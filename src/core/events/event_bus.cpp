/*
 * Register adds a handler to its event's list and may tie it to an object, and Execute calls the
 * list from its end. Ties are stored by handler, not by event.
 */
#include "core/events/event_bus.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/events/condition_objects.h"
#include "engine/base/immortal.h"

namespace popcove {
namespace {

using Handlers = std::vector<EEvent::Handler>;

struct Bus {
  std::map<EEventName, Handlers> eventPools;
  ConditionObjects<EEvent::Handler> conditions;
};

bool Holds(const Handlers& handlers, const EEvent::Handler& handler) {
  return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
}

}  // namespace

void EEvent::Register(EEventName eventName, const Handler& func, Object* conditionObj) {
  Bus& bus = Immortal<Bus>();
  Handlers& handlers = bus.eventPools[eventName];
  // Handlers with destroyed owners are cleared out here, when someone registers for the same
  // event.
  std::erase_if(handlers, [](const Handler& known) { return known.IsOwnerGone(); });
  if (!Holds(handlers, func)) handlers.push_back(func);
  bus.conditions.Bind(func, conditionObj);
}

void EEvent::Remove(EEventName eventName, const Handler& func) {
  Bus& bus = Immortal<Bus>();
  // An empty handler matches every entry.
  std::erase_if(bus.eventPools[eventName], [&](const Handler& known) { return !func || known == func; });
  bus.conditions.Unbind(func);
}

void EEvent::Execute(EEventName eventName, Param param) {
  Bus& bus = Immortal<Bus>();
  // A reference, so the check in the loop sees removals made by earlier handlers. Map entries do
  // not move when other events are added, so it stays valid.
  const Handlers& registered = bus.eventPools[eventName];
  // A copy, because handlers register and remove others.
  for (const Handler& handler : Handlers(registered.rbegin(), registered.rend())) {
    if (Holds(registered, handler) && !bus.conditions.IsGone(handler)) handler(param);
  }
}

}  // namespace popcove
