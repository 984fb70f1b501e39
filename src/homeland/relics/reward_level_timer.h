#pragma once

#include "engine/base/event.h"

namespace popcove {

struct AncientData;

// Counts down the cool-down of one relic's bonus level, and opens the level at its end.
class AncientRewardLevelTimer {
 public:
  // Hears the seconds that are left.
  using Listener = Callback<int>;

  AncientRewardLevelTimer() = default;
  AncientRewardLevelTimer(const AncientRewardLevelTimer&) = delete;
  AncientRewardLevelTimer& operator=(const AncientRewardLevelTimer&) = delete;
  ~AncientRewardLevelTimer();

  // The relic owns the timer.
  void init(AncientData& relic);
  // Starts afresh from the stored deadline.
  void check();
  // Stops without opening the level.
  void onlyFinish();

  // Tells the listeners the time at once. Adding an equal one again only does that.
  void addListener(const Listener& call);
  void removeListener(const Listener& call) { tickListener.Remove(call); }

  int SecondsLeft() const { return secondsTimer; }

 private:
  void tick();
  void finishTick();
  void onPauseResume(int deltaSeconds);

  int secondsTimer = 0;
  Event<int> tickListener;
  AncientData* data = nullptr;
};

}  // namespace popcove
