/*
 * Keeps the count of lives in the user's record and grows one every 1800 seconds up to five. The
 * saved start of the running period decides everything: CatchUp turns the time since then into
 * lives, and SetTimer runs a tween over the rest of the period. When the tween ends,
 * AddPhysicalOne adds a life and begins the next period, until the cap is reached. SetPhysical
 * only stores a count; it neither raises the events here nor touches the countdown.
 */
#include "meta/lives/physical_mgr.h"

#include <algorithm>
#include <utility>

#include "core/util/formats.h"
#include "core/util/saturate.h"
#include "data/records/db.h"
#include "engine/app/input.h"
#include "meta/lives/energy_infinite_timer.h"
#include "ui/panels/buy_life_panel.h"
#include "ui/popup/gui_manager.h"
#include "ui/tween/tween_mgr.h"

namespace popcove {
namespace {

constexpr int kHoursToRemindWhenFull = 3;
constexpr int kBedtimeHour = 22;
constexpr int kMorningHour = 9;

}  // namespace

std::string PhysicalMgr::FormatTimer(int n_time) { return Helper::FormatTimer(n_time); }

TimeSpan PhysicalMgr::GetNotifyDeltaTime() {
  const bool isGrowing = DB::User_ && !DB::User_->IsEnergyInfinite() && !isFull();
  // One period more than the lives missing: with 3 of 5 lives the delay is 1800 * 3 seconds, or 90
  // minutes.
  const TimeSpan delay = isGrowing ? TimeSpan::Seconds(neddPhysicalTime * (maxPhysical - GetPhysical() + 1))
                                   : TimeSpan::Hours(kHoursToRemindWhenFull);
  const DateTime now = DateTime::Now();
  // A reminder due at 22:00 or later in the evening moves to 9:00 on the day after now. At 20:30
  // with 3 lives it would fall at 22:00, so it waits twelve and a half hours instead.
  if ((now + delay).Hour() < kBedtimeHour) return delay;
  return now.Midnight().AddDays(1).AddHours(kMorningHour) - now;
}

int PhysicalMgr::GetPhysical() { return DB::User_->getItem(MyItemType::Energy); }

void PhysicalMgr::SetPhysical(int lives) { DB::User_->setItem(MyItemType::Energy, lives); }

const std::string& PhysicalMgr::GetPhysicalTime() { return DB::User_->getPhysicalTime(); }

void PhysicalMgr::SetPhysicalTime(std::string time) { DB::User_->setPhysicalTime(std::move(time)); }

void PhysicalMgr::OnCreate() {
  if (!KeepSoleInstance(instance)) return;
}

// A level can be entered before any display of lives has been shown, so neither kind may wait for one.
void PhysicalMgr::Start() {
  if (!DB::User_) return;  // the start has failed
  InitPysical();
  EnergyInfiniteTimer::ins();
}

// The countdown runs on game time, which stands still in a pause.
void PhysicalMgr::OnApplicationPause(bool paused) {
  if (!paused && isInit) CatchUp();
}

#ifdef POPCOVE_DEVELOPER
void PhysicalMgr::Update() {
  if (Input::KeyPressed(Key{'p'})) DeductionPhysical(1, true);
  if (Input::KeyPressed(Key{'o'})) AddPhysicalOne();
}
#endif

void PhysicalMgr::InitPysical() {
  if (!std::exchange(isInit, true)) CatchUp();
}

void PhysicalMgr::CatchUp() {
  if (isFull()) return;
  const DateTime start = PeriodStart();
  const int grown = (DateTime::Now() - start).WholeSeconds() / neddPhysicalTime;
  // The start moves on by whole periods only, so the part already waited still counts: after 4000
  // seconds two lives are added, the start moves 3600 seconds, and 1400 seconds remain. At the cap
  // AddPhysical has already dealt with the start, and it must not be written again.
  if (grown > 0 && !AddPhysical(grown)) SetPhysicalTime(start.AddSeconds(grown * neddPhysicalTime).ToString());
  SetTimer();
}

// Begins a period now if no readable start is saved.
DateTime PhysicalMgr::PeriodStart() {
  if (std::optional<DateTime> saved = DateTime::Parse(GetPhysicalTime())) return *saved;
  const DateTime now = DateTime::Now();
  SetPhysicalTime(now.ToString());
  return now;
}

bool PhysicalMgr::DeductionPhysical(int num, bool isShowBuyPop) {
  const int left = GetPhysical() - num;
  if (left < 0) {
    if (isShowBuyPop) GUIManager::addPop<BuyLifePanel>();
    return false;
  }
  // Listeners must use the count they are handed, as GetPhysical still answers the old one until
  // the next line.
  OnPhysicalChange.Raise(left);
  SetPhysical(left);
  // Only a drop below the cap begins a period. If a life is already growing, its start is kept, so
  // spending another does not lose the time waited.
  if (!isTime && !isFull()) {
    SetPhysicalTime(DateTime::Now().ToString());
    SetTimer();
  }
  return true;
}

bool PhysicalMgr::AddPhysical(int num) {
  // The sum saturates before the cap is applied, so a huge gift cannot overflow: 4 lives and 3
  // more give 5.
  const int lives = std::min(SaturatedSum(GetPhysical(), num), maxPhysical);
  const bool full = lives == maxPhysical;
  if (full) {
    isTime = false;
    SetPhysicalTime("");
  }
  SetPhysical(lives);
  OnPhysicalChange.Raise(lives);
  return full;
}

void PhysicalMgr::AddPhysicalMore(int num) {
  AddPhysical(num);
  SetTimer();
}

void PhysicalMgr::GiveBackLifeOfPlay() {
  // The flag is cleared as it is read, so a second call for the same play adds nothing.
  if (std::exchange(lifeInPlay, false)) AddPhysicalMore(1);
}

void PhysicalMgr::AddPhysicalOne() {
  // Must come before the life is added, as SetTimer then measures the next period from this start.
  SetPhysicalTime(DateTime::Now().ToString());
  AddPhysicalMore(1);
}

void PhysicalMgr::SetTimer() {
  // Without this the former tween would run on beside the new one and add a life of its own.
  tweener.Kill();
  isTime = !isFull();
  if (!isTime) return ShowTime(kFull);

  // An overdue start gives 0 rather than a negative time.
  const int seconds = std::max(0, (PeriodStart().AddSeconds(neddPhysicalTime) - DateTime::Now()).WholeSeconds());
  ShowSeconds(seconds);
  // Lasting as many seconds as it counts, and linear, the number falls by one each second.
  tweener = TweenMgr::NumberTo(static_cast<float>(seconds), seconds, 0, {this, &PhysicalMgr::ShowSeconds})
                .Ease(Ease::Linear)
                .Id("ResurgenceTimer")
                .OnComplete({this, &PhysicalMgr::AddPhysicalOne});
}

void PhysicalMgr::ShowSeconds(int seconds) {
  // Listeners are told only when the text differs from the last one, however often the tween
  // reports.
  if (std::string text = FormatTimer(seconds); text != timeText_) ShowTime(std::move(text));
}

void PhysicalMgr::ShowTime(std::string text) {
  timeText_ = std::move(text);
  OnPhysicalTimeProgress.Raise(timeText_);
}

}  // namespace popcove
