/*
 * Answers from the configuration tables which activities are open now, when they end and which
 * target goes with a step or weekday. isOpen checks the player's level and the row's switch, then
 * either a span of dates or a weekly period. getEndTime relies on the same check and turns the
 * days left into a midnight. Rows are handed out as pointers into the tables, so the tables must
 * stay in place while these are held.
 */
#include "meta/activities/schedule.h"

#include <algorithm>

#include "core/util/tagged_log.h"
#include "data/config/data_cfg.h"
#include "data/records/db.h"
#include "engine/base/log.h"
#include "meta/activities/activity_data.h"

namespace popcove {
namespace {

constexpr int kWeekly = 1;
constexpr int kBetweenDates = 2;
constexpr int kDaysPerWeek = 7;

std::string TypeName(const cf_activity& cfg) { return NameOf(static_cast<ActivityType>(cfg.type)); }

std::optional<DateTime> ReadDate(const std::string& text) {
  std::optional<DateTime> date = DateTime::Parse(text);
  if (!date) Log::Error("an activity's date cannot be read: \"{}\"", text);
  return date;
}

bool IsBetweenDates(const cf_activity& cfg, DateTime now) {
  std::optional<DateTime> first = ReadDate(cfg.showTimeMin);
  std::optional<DateTime> last = ReadDate(cfg.showTimeMax);
  // Both ends are included, and a date that cannot be read keeps the activity closed.
  return first && last && *first <= now && now <= *last;
}

bool IsInWeeklyPeriod(const cf_activity& cfg, DateTime now, int& hasDay) {
  // Only a one-day period looks at startHour; longer ones open with the start of their first day.
  // hasDay is 1 here even when the answer is no, so the result has to be checked first.
  if (cfg.continueDay == 1) {
    hasDay = 1;
    return now.Weekday() == cfg.startWeekDay && now.Hour() >= cfg.startHour;
  }
  // Adding 7 keeps the remainder from going negative across the week's end. Starting on weekday 5,
  // weekday 1 is (1 - 5 + 7) % 7 = 3 days in, so a period of 4 days has 1 left. With 7 days or
  // more the activity never closes between weeks.
  int daysGone = (now.Weekday() - cfg.startWeekDay + kDaysPerWeek) % kDaysPerWeek;
  hasDay = std::max(0, cfg.continueDay - daysGone);
  return hasDay > 0;
}

}  // namespace

std::vector<const cf_activity*> ActivityDataManager::getOpenActivities() {
  std::vector<const cf_activity*> open;
  for (const cf_activity& cfg : DataCfg::cf_activityList) {
    if (int hasDay = 0; !isOpen(cfg, hasDay)) continue;
    GGLog::ins().LogY(fmt::format("open activity id: {} type: {}", cfg.id, TypeName(cfg)));
    open.push_back(&cfg);
  }
  return open;
}

bool ActivityDataManager::isOpen(const cf_activity& cfg, int& hasDay) {
  hasDay = 0;
  // Tested first, so the dates of a row that is switched off or out of reach are not even read.
  if (DB::Other_->MaxLevel() < cfg.openLevel || cfg.switchOn == 0) return false;
  if (cfg.openType == kBetweenDates) return IsBetweenDates(cfg, DateTime::Now());
  // Any other openType counts as closed.
  return cfg.openType == kWeekly && IsInWeeklyPeriod(cfg, DateTime::Now(), hasDay);
}

DateTime ActivityDataManager::getEndTime(const cf_activity& cfg) {
  int hasDay = 0;
  if (!isOpen(cfg, hasDay)) {
    Log::Error("this no open:{}", TypeName(cfg));
    return DateTime::Now();
  }
  if (cfg.openType == kBetweenDates) return ReadDate(cfg.showTimeMax).value_or(DateTime::Now());
  // Today is among the days left, so 1 means the coming midnight and 3 the midnight two days after
  // that.
  return DateTime::Today().AddDays(hasDay);
}

const cf_activityTarget* ActivityDataManager::getTarget(int activityType, int step) {
  for (const cf_activityTarget& row : DataCfg::cf_activityTargetList) {
    if (row.type == activityType && row.step == step) return &row;
  }
  Log::Error("no find activityType: {} step:{}", activityType, step);
  return nullptr;
}

const cf_activityTarget* ActivityDataManager::getTargetByWeekDay(const cf_activity& cfg) {
  // Goes by the weekday on which the row starts, not by today's; among several matches the first
  // in the table wins.
  if (std::vector<const cf_activityTarget*> rows = GetListStep(cfg); !rows.empty()) return rows.front();
  Log::Error("no find activityType: {} weekDay:{}", TypeName(cfg), cfg.startWeekDay);
  return nullptr;
}

int ActivityDataManager::getMaxStep(int activityType) {
  // Stays 0 for a type without rows, so NextStep then keeps answering 0.
  int highest = 0;
  for (const cf_activityTarget& row : DataCfg::cf_activityTargetList) {
    if (row.type == activityType) highest = std::max(highest, row.step);
  }
  return highest;
}

std::vector<const cf_activityTarget*> ActivityDataManager::GetListStep(const cf_activity& cfg) {
  std::vector<const cf_activityTarget*> rows;
  for (const cf_activityTarget& row : DataCfg::cf_activityTargetList) {
    if (row.type == cfg.type && row.weekDay == cfg.startWeekDay) rows.push_back(&row);
  }
  return rows;
}

}  // namespace popcove
