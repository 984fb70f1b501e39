/*
 * Keeps the listeners of the show-or-hide channel and passes each call of Raise to them, newest
 * first.
 */
#include "map/levels/map_event.h"

#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace popcove {

MapEvent& MapEvent::Shared() { return Immortal<MapEvent>(); }

void MapEvent::Raise(bool show) {
  // Set before the calls, so a response that reads isShow sees the new state.
  isShow = show;
  // A copy, because a response may disable listeners.
  for (const Ref<MapEventListener>& listener : std::vector(listeners.rbegin(), listeners.rend())) {
    // An earlier response may have destroyed this listener, which leaves its reference in the copy
    // empty.
    if (listener) listener->OnEventRaised(show);
  }
}

void MapEvent::RegisterListener(MapEventListener& listener) {
  Log::Info("Listener registered to event");
  const Ref<MapEventListener> added(&listener);
  if (std::ranges::find(listeners, added) == listeners.end()) listeners.push_back(added);
}

void MapEvent::UnregisterListener(MapEventListener& listener) {
  std::erase(listeners, Ref<MapEventListener>(&listener));
}

}  // namespace popcove
