#pragma once

#include "core/timing/singleton.h"
#include "meta/activities/activity_data.h"

namespace popcove {

// Keeps the activities' records, and opens and closes their periods by the schedule.
class DBActivity : public GSingleton<DBActivity>, public ActivityData {
 public:
  static constexpr const char* KEY = "KEY_DBACTIVITY";

  // Runs by itself at first use and at midnight.
  void refresh();
  // For when the best level has risen.
  void ReCheckActivity() { refresh(); }
  // Opens the activity by that row of the schedule. True when this starts a new period.
  bool checkIsNewActivity(const cf_activity& cfg, ActivityDataChild& child);
  void saveData();

 private:
  void Setup() override { readData(); }
  void readData();
  bool StartPeriod(const cf_activity& cfg, ActivityDataChild& child);
};

}  // namespace popcove
