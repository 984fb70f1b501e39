/*
 * Passes each frame on to GTimer, and turns a pause and the resume after it into a length in
 * seconds.
 */
#include "core/timing/timer_mono.h"

#include "core/timing/super_timer.h"
#include "core/timing/timer.h"
#include "data/records/db.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"

namespace popcove {

void GTimerMono::OnCreate() { KeepSoleInstance(instance); }

void GTimerMono::Update() { GTimer::ins().update(); }

void GTimerMono::OnApplicationPause(bool paused) {
  const int now = SuperTimer::GetDeviceRunTime();
  if (paused) {
    Log::Info("Pausing; the previous pause was at {} s", pauseSeconds.value_or(0));
    pauseSeconds = now;
  } else if (pauseSeconds) {
    // A resume without an earlier pause is ignored. Paused at 100 and resumed at 145, listeners
    // get 45.
    Log::Info("Paused at {} s, resumed at {} s: {} s", *pauseSeconds, now, now - *pauseSeconds);
    GTimer::ins().onPauseResume.Raise(now - *pauseSeconds);
  }
}

// Only the registered instance writes the time, so a surplus copy cannot overwrite it.
void GTimerMono::OnDestroy() {
  // There are no records after a failed start.
  if (instance == this && DB::Other_) DB::Other_->OfflineTime(DateTime::Now().ToString());
}

}  // namespace popcove
