/*
 * Counts down a relic's cool-down from a stored deadline measured in the device's run time. check
 * turns the deadline into seconds left and starts a one-second tick, which tells the listeners
 * until nothing is left. finishTick then has the album open the level, and that comes back to
 * onlyFinish, which stops the tick. init must come first, since it sets the relic.
 */
#include "homeland/relics/reward_level_timer.h"

#include "core/timing/super_timer.h"
#include "core/timing/timer.h"
#include "data/records/db.h"
#include "homeland/relics/ancient.h"

namespace popcove {

AncientRewardLevelTimer::~AncientRewardLevelTimer() {
  // Both registrations point at this object, so they must go before it does.
  GTimer::ins().removeTick({this, &AncientRewardLevelTimer::tick});
  GTimer::ins().onPauseResume.Remove({this, &AncientRewardLevelTimer::onPauseResume});
}

void AncientRewardLevelTimer::init(AncientData& relic) {
  data = &relic;
  check();
  GTimer::ins().onPauseResume.Add({this, &AncientRewardLevelTimer::onPauseResume});
}

void AncientRewardLevelTimer::check() {
  if (!data->rewardLevelUnlock) return;
  const int now = SuperTimer::GetDeviceRunTime();
  if (data->rewardLevelTimer <= now) return finishTick();

  // The run time has started again from zero. Left as it is, the deadline would begin the wait anew at every launch.
  if (data->rewardLevelTimer - now > AncientData::RewardLevelTime) {
    data->rewardLevelTimer = now + AncientData::RewardLevelTime;
    DB::Ancient_->saveData(*data);
  }
  secondsTimer = data->rewardLevelTimer - now;
  GTimer::ins().addTick({this, &AncientRewardLevelTimer::tick}, 1);
  tickListener.Raise(secondsTimer);
}

void AncientRewardLevelTimer::tick() {
  if (--secondsTimer <= 0) return finishTick();
  tickListener.Raise(secondsTimer);
}

// Opening the level comes back to onlyFinish.
void AncientRewardLevelTimer::finishTick() { DB::Ancient_->setRewardLevelTimer(data->id, true); }

void AncientRewardLevelTimer::onlyFinish() {
  GTimer::ins().removeTick({this, &AncientRewardLevelTimer::tick});
  secondsTimer = 0;
  tickListener.Raise(0);
}

void AncientRewardLevelTimer::onPauseResume(int deltaSeconds) {
  // Stops at zero without opening the level itself: the next tick makes it -1 and finishes. With
  // 100 seconds left, a pause of 130 gives 0, not -30.
  secondsTimer = std::max(secondsTimer - deltaSeconds, 0);
}

void AncientRewardLevelTimer::addListener(const Listener& call) {
  if (!tickListener.Contains(call)) tickListener.Add(call);
  tickListener.Raise(secondsTimer);
}

}  // namespace popcove
