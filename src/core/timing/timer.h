#pragma once

#include <memory>
#include <vector>

#include "core/events/condition_objects.h"
#include "core/timing/singleton.h"
#include "engine/base/event.h"

namespace popcove {

// Calls things every frame, after a delay or at intervals, in game time and across scenes.
//
//   GTimer::ins().addTick({this, &Countdown::Tick}, 1, GTimer::kForever, &Self());
//
// Adding an equal callback again restarts its entry. With a condition object, the entry ends when that is destroyed.
// An empty callback, or a time of 0 or less, is ignored.
class GTimer : public GSingleton<GTimer> {
 public:
  using tickAction = Action;
  static constexpr int kForever = -1;

  void addUpdate(const tickAction& tick, Object* conditionObj = nullptr);
  void removeUpdate(const tickAction& tick) { Remove(_updateList, tick); }

  void addDelay(const tickAction& tick, float tickTime, Object* conditionObj = nullptr);
  // Always a new entry, which runs even if the callback's owner has been destroyed. An owner is freed with its scene,
  // so a call that has to outlast the scene must be Unowned.
  void addDelayForceExecute(const tickAction& tick, float tickTime);
  void removeDelay(const tickAction& tick) { Remove(_delayList, tick); }

  void addTick(const tickAction& tick, float tickTime, int count = kForever, Object* conditionObj = nullptr);
  void removeTick(const tickAction& tick) { Remove(_tickList, tick); }

  void clear();
  // One frame's work.
  void update();

  // Raised on resume with the whole seconds that the pause lasted.
  Event<int> onPauseResume;

 private:
  struct Entry {
    // Counts one frame off and answers whether the time is up.
    bool CountDown();

    tickAction call;
    double remaining = 0;
    double interval = 0;
    int count = 0;
    bool removed = false;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;  // oldest first

  void Setup() override;

  void Schedule(Entries& entries, const tickAction& tick, float seconds, int count, Object* conditionObj);
  void Remove(Entries& entries, const tickAction& tick);
  void Retire(Entries& entries, Entry& entry);
  bool canExecute(const tickAction& tick) const;
  void RunUpdates();
  void RunDelays();
  void RunTicks();

  Entries _updateList;
  Entries _delayList;
  Entries _tickList;
  ConditionObjects<tickAction> _conditionObjDic;
};

}  // namespace popcove
