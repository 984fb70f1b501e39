/*
 * Puts one countdown component on a label's object, reuses it for later calls, and rewrites the
 * text when the whole seconds change.
 */
#include "meta/activities/countdown.h"

#include "core/timing/time_cycle.h"
#include "meta/activities/activity_data.h"

namespace popcove {

void ActivityCountdown::Show(Label& label, const ActivityDataChild& activity) {
  auto& countdown = label.Self().GetOrAdd<ActivityCountdown>();
  countdown.activity_ = &activity;
  // Forgets the last value, so that the Update below writes even if the seconds are the same; the
  // label may have held other text since.
  countdown.shown_ = -1;
  countdown.Enabled(true);
  countdown.Update();
}

void ActivityCountdown::Stop(Label& label) {
  if (auto* countdown = label.Get<ActivityCountdown>()) countdown->Enabled(false);
}

void ActivityCountdown::Update() {
  int seconds = activity_->SecondsLeft();
  if (std::exchange(shown_, seconds) != seconds) Get<Label>()->Text(GTimeCycle::GetFormatTime(seconds, true));
}

}  // namespace popcove
