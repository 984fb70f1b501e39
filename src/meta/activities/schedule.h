#pragma once

#include <vector>

#include "data/config/feature_tables.h"
#include "engine/base/date_time.h"

namespace popcove {

// What the tables say about the activities: which are open now, until when, and with what goal.
class ActivityDataManager {
 public:
  static std::vector<const cf_activity*> getOpenActivities();
  // `hasDay` is the days left of a weekly period, today included.
  static bool isOpen(const cf_activity& cfg, int& hasDay);
  // Now, and an error, for an activity that is not open.
  static DateTime getEndTime(const cf_activity& cfg);
  static TimeSpan getRemainTime(const cf_activity& cfg) { return getEndTime(cfg) - DateTime::Now(); }

  // These two answer null, and log an error, when there is no such row.
  static const cf_activityTarget* getTarget(int activityType, int step);
  static const cf_activityTarget* getTargetByWeekDay(const cf_activity& cfg);
  static int getMaxStep(int activityType);
  // The targets for the weekday on which the activity starts.
  static std::vector<const cf_activityTarget*> GetListStep(const cf_activity& cfg);
};

}  // namespace popcove
