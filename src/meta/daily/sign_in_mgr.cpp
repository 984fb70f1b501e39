/*
 * Counts sign-ins in rounds of seven, kept in the Other record. getSignDays also turns the day
 * over, so it must run before IsTodayReceived can be relied on; CanShow sees to that itself.
 */
#include "meta/daily/sign_in_mgr.h"

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/base/date_time.h"

namespace popcove {
namespace {

constexpr int kDaysInRound = 7;

std::string TodayText() { return DateTime::Today().ToString(); }

}  // namespace

int SignInMgr::getSignDays() {
  Other& other = *DB::Other_;
  // A date that cannot be read counts as none.
  std::optional<DateTime> last = DateTime::Parse(other.SignInTime());
  if (!last) {
    other.SignInTime(TodayText());
    last = DateTime::Today();
  }
  _signDays = other.SignInDay();
  if (last->DaysAgo() > 0) {
    other.SignInReceived(false);
    other.SignInShow(false);
  }
  // After the seventh bonus the count stays 7 while today's is received; on a later day it becomes
  // 0 and the result 1.
  if (_signDays >= kDaysInRound && !other.SignInReceived()) {
    _signDays = 0;
    other.SignInDay(0);
  }
  return _signDays + 1;
}

bool SignInMgr::CanShow() {
  getSignDays();
  return DB::Other_->MaxLevel() >= Global::pConfigurer->nSignInCondition && !IsTodayReceived();
}

bool SignInMgr::IsTodayReceived() { return DB::Other_->SignInReceived(); }

void SignInMgr::TodayShow() { DB::Other_->SignInShow(true); }

bool SignInMgr::IsTodayShow() { return DB::Other_->SignInShow(); }

void SignInMgr::Receive() {
  Other& other = *DB::Other_;
  // Counts bonuses taken, not dates, so a missed day does not break the round.
  other.SignInDay(other.SignInDay() + 1);
  other.SignInReceived(true);
  other.SignInTime(TodayText());
}

}  // namespace popcove
