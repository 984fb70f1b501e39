#pragma once

#include "core/timing/singleton.h"
#include "core/types/items.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"

namespace popcove {

// Counts unlimited lives down to their saved end time, and ends them there.
class EnergyInfiniteTimer : public GSingleton<EnergyInfiniteTimer> {
 public:
  // Starts the countdown from what is saved, or ends unlimited lives whose time has passed.
  void check();
  int getSeconds() const { return secondsTimer; }

  // Hears the seconds left, at once if unlimited lives run and then every second.
  void addListener(Callback<int> listener);
  void removeListener(const Callback<int>& listener) { tickListener.Remove(listener); }

  // Whether unlimited lives run.
  Event<bool> OnStartChanged;

 private:
  void Setup() override;

  DateTime setEndTime(int min);
  void tick();
  void finishTick();
  void onPauseResume(int deltaSeconds);
  void onChangeItemAdd(MyItemType tp, int all, int changed);

  int secondsTimer = 0;
  Event<int> tickListener;
};

}  // namespace popcove
