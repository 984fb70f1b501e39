/*
 * Runs the countdown of unlimited lives and tells listeners when it starts, at each tick and when
 * it ends. The end is saved as a time in DB::User_, from which check works out the seconds; after
 * that tick counts them down, and onPauseResume takes off the length of a pause. An end already
 * past and a countdown that runs out both go through finishTick.
 */
#include "meta/lives/energy_infinite_timer.h"

#include <algorithm>

#include "core/timing/timer.h"
#include "data/records/db.h"
#include "engine/base/log.h"

namespace popcove {
namespace {

std::optional<DateTime> SavedEnd() {
  const std::string& text = DB::User_->EnergyInfiniteTime();
  std::optional<DateTime> end = DateTime::Parse(text);
  if (!end && !text.empty()) Log::Error("The end of unlimited lives cannot be read: {}", text);
  return end;
}

}  // namespace

void EnergyInfiniteTimer::Setup() {
  GTimer::ins().onPauseResume.Add({this, &EnergyInfiniteTimer::onPauseResume});
  DB::User_->onChangeItemAdd({this, &EnergyInfiniteTimer::onChangeItemAdd});
  check();
}

void EnergyInfiniteTimer::check() {
  const int minutes = DB::User_->getItem(MyItemType::EnergyInfinite);
  if (minutes == 0) return;

  const DateTime now = DateTime::Now();
  // With no readable end, the full grant starts now. With 30 minutes granted and 20 left, a clock
  // set back an hour would show 80, so the end becomes 30 minutes from now.
  std::optional<DateTime> end = SavedEnd();
  // Setting the clock back must not give more time than was granted.
  if (!end || *end - now > TimeSpan::Minutes(minutes)) end = setEndTime(minutes);
  if (*end < now) return finishTick();

  secondsTimer = (*end - now).WholeSeconds();
  GTimer::ins().addTick({this, &EnergyInfiniteTimer::tick}, 1);
  OnStartChanged.Raise(true);
  tickListener.Raise(secondsTimer);
}

DateTime EnergyInfiniteTimer::setEndTime(int min) {
  const DateTime end = DateTime::Now().AddMinutes(min);
  DB::User_->EnergyInfiniteTime(end.ToString());
  return end;
}

void EnergyInfiniteTimer::tick() {
  tickListener.Raise(--secondsTimer);
  // Values below zero count as well: a long pause can leave 0, which the decrement takes to -1.
  if (secondsTimer <= 0) finishTick();
}

void EnergyInfiniteTimer::finishTick() {
  secondsTimer = 0;
  GTimer::ins().removeTick({this, &EnergyInfiniteTimer::tick});
  // Cleared before the event, so that a listener that reads the saved end finds none.
  DB::User_->EnergyInfiniteTime("");
  OnStartChanged.Raise(false);
}

void EnergyInfiniteTimer::onPauseResume(int deltaSeconds) { secondsTimer = std::max(0, secondsTimer - deltaSeconds); }

void EnergyInfiniteTimer::onChangeItemAdd(MyItemType tp, int, int) {
  if (tp == MyItemType::EnergyInfinite) check();
}

void EnergyInfiniteTimer::addListener(Callback<int> listener) {
  tickListener.Add(std::move(listener));
  // Gives a new listener a value at once instead of at the next tick; the earlier listeners are
  // raised again with it.
  if (DB::User_->IsEnergyInfinite()) tickListener.Raise(secondsTimer);
}

}  // namespace popcove
