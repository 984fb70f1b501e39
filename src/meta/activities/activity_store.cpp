/*
 * Loads the activities' saved records at first use, then on each refresh matches them against the
 * open rows of the schedule. A refresh first has an ended tournament judged, then marks both
 * activities closed, reopens those that an open row names, and saves. Such a row carries on the
 * running period until its last day has passed, and after that starts a new one with the next
 * step. Both records are saved as one text under one key, so a change in either writes both.
 */
#include "meta/activities/activity_store.h"

#include "core/timing/time_cycle.h"
#include "core/util/tagged_log.h"
#include "engine/save/prefs.h"
#include "engine/save/saved_json.h"
#include "meta/activities/schedule.h"

namespace popcove {
namespace {

// The flower's goal goes by the weekday, and the tournament's go round.
std::optional<int> NextStep(const cf_activity& cfg, const ActivityDataChild& child) {
  if (child.step == ActivityDataChild::kNever) {
    const cf_activityTarget* first = ActivityDataManager::getTargetByWeekDay(cfg);
    return first ? std::optional(first->step) : std::nullopt;
  }
  if (child.getType() == ActivityType::Flower) return DateTime::Now().Weekday();
  // With a highest step of 4, step 3 goes to 4 and step 4 wraps to 0.
  return child.step < ActivityDataManager::getMaxStep(cfg.type) ? child.step + 1 : 0;
}

}  // namespace

void DBActivity::readData() {
  if (std::string text = Prefs::GetString(KEY); !text.empty()) {
    std::string error;
    if (std::optional<ActivityData> saved = ParseSavedJson<ActivityData>(KEY, text, &error)) {
      static_cast<ActivityData&>(*this) = *saved;
    } else {
      GGLog::ins().LogError(fmt::format("{}: {}", KEY, error));
    }
  }
  // Hooked up after the load, which assigns over the whole base part.
  flower.onSaveData = bubbleCollect.onSaveData = {this, &DBActivity::saveData};
  GTimeCycle::ins().onNewDay.Add({this, &DBActivity::refresh});
  bubbleCollect.loginRefresh();
  refresh();
  flower.GrantOwedReward();
}

void DBActivity::saveData() { Prefs::SetString(KEY, DumpJson<ActivityData>(*this)); }

void DBActivity::refresh() {
  int today = DateTime::Now().DayNumber();
  // This has to come before the loop below, where a new period can replace the step, the days and
  // the ranking that are judged here.
  if (bubbleCollect.openCount > 0 && today > bubbleCollect.completeDay && !bubbleCollect.HasPeriodBeenJudged()) {
    bubbleCollect.lastOpenDay = today;
    bubbleCollect.checkRankReward();
  }
  flower.isOpen = bubbleCollect.isOpen = false;
  // Looked up while the step is still that of the period before; StartPeriod may change it below.
  if (bubbleCollect.step != ActivityDataChild::kNever) {
    bubbleCollect.tarCfgOld = ActivityDataManager::getTarget(bubbleCollect.getIType(), bubbleCollect.step);
  }
  for (const cf_activity* cfg : ActivityDataManager::getOpenActivities()) {
    if (cfg->type == flower.getIType()) checkIsNewActivity(*cfg, flower);
    if (cfg->type == bubbleCollect.getIType()) checkIsNewActivity(*cfg, bubbleCollect);
  }
  saveData();
}

bool DBActivity::checkIsNewActivity(const cf_activity& cfg, ActivityDataChild& child) {
  bool isNew = child.completeDay < DateTime::Now().DayNumber();
  if (isNew && !StartPeriod(cfg, child)) return false;
  child.endTime = {ActivityDataManager::getEndTime(cfg)};
  child.cfg = &cfg;
  child.tarCfg = ActivityDataManager::getTarget(child.getIType(), child.step);
  child.isOpen = child.IsPlayable();
  return isNew;
}

bool DBActivity::StartPeriod(const cf_activity& cfg, ActivityDataChild& child) {
  std::optional<int> step = NextStep(cfg, child);
  // Nothing has been changed yet, so without a target the old record stays as it was and the
  // activity stays closed.
  if (!step) return false;
  child.step = *step;
  child.lastOpenDay = DateTime::Now().DayNumber();
  // The last day is included: 3 days opened on day 100 run through day 102, and an open row on day
  // 103 starts afresh. A continueDay of 0 counts as one day.
  child.completeDay = child.lastOpenDay + std::max(1, cfg.continueDay) - 1;
  ++child.openCount;
  // Cleared so that the tournament's side button announces the new period.
  child.IsShowGuide(false);

  bool isTournament = child.getType() == ActivityType::BubbleCollect;
  if (isTournament) bubbleCollect.ReportStage(ActivityBubbleData::Stage::Opened, 0);
  // A prize that still waits keeps the ranking that earned it.
  if (!isTournament || !bubbleCollect.HasRankReward) child.newOpenReset();
  return true;
}

}  // namespace popcove
