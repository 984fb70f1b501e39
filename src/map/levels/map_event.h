// The channel over which the side buttons are told to leave the screen and to come back.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace popcove {

class MapEventListener;

class MapEvent {
 public:
  // The one that the map, the start panel and the side buttons share.
  static MapEvent& Shared();

  // The last to register hears first.
  void Raise(bool show);
  void RegisterListener(MapEventListener& listener);
  void UnregisterListener(MapEventListener& listener);

  bool isShow = true;

 private:
  std::vector<Ref<MapEventListener>> listeners;
};

// Listens while it is enabled.
class MapEventListener : public Component {
 public:
  void OnEventRaised(bool show) const { response.Raise(show); }

  MapEvent* mapEvent = &MapEvent::Shared();
  Event<bool> response;

 private:
  void OnEnable() override { mapEvent->RegisterListener(*this); }
  void OnDisable() override { mapEvent->UnregisterListener(*this); }
};

}  // namespace popcove
