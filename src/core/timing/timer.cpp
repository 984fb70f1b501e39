/*
 * Runs callbacks from three lists, driven by one update call a frame from GTimerMono. Time is
 * counted in frames of fixed length, not measured. Entries are shared pointers: a pass walks a
 * copy of its list, and the `removed` mark tells it to skip what a callback has taken out
 * meanwhile.
 */
#include "core/timing/timer.h"

#include <algorithm>

#include "core/timing/timer_mono.h"
#include "core/util/utils.h"
#include "engine/app/time.h"
#include "engine/base/log.h"

namespace popcove {
namespace {

// Without it, rounding makes a one-second tick take 61 frames, and every countdown runs slow.
constexpr double kTolerance = 1e-5;

}  // namespace

bool GTimer::Entry::CountDown() {
  remaining -= 1.0 / Time::kFramesPerSecond;
  return remaining <= kTolerance;
}

// The component made here calls update; without it no entry would run.
void GTimer::Setup() { Utils::GetDontDestroyObjectWithComponent<GTimerMono>(); }

void GTimer::addUpdate(const tickAction& tick, Object* conditionObj) {
  Schedule(_updateList, tick, 0, kForever, conditionObj);
}

void GTimer::addDelay(const tickAction& tick, float tickTime, Object* conditionObj) {
  if (tickTime > 0) Schedule(_delayList, tick, tickTime, 1, conditionObj);
}

void GTimer::addDelayForceExecute(const tickAction& tick, float tickTime) {
  // The entry holds the wrapper, which has no owner for canExecute to find gone. It also differs
  // from `tick`, so removeDelay with `tick` does not reach it.
  addDelay(Unowned([tick] { tick.CallEvenIfOwnerGone(); }), tickTime);
}

void GTimer::addTick(const tickAction& tick, float tickTime, int count, Object* conditionObj) {
  if (tickTime > 0) Schedule(_tickList, tick, tickTime, count, conditionObj);
}

void GTimer::clear() {
  for (Entries* entries : {&_updateList, &_delayList, &_tickList}) {
    // Emptying the list is not enough when a callback calls this, since the running pass still
    // holds its copy.
    for (const auto& entry : *entries) entry->removed = true;
    entries->clear();
  }
}

// The order shows: a delay added by an update callback is counted down in this same frame, one
// added by a tick only from the next.
void GTimer::update() {
  RunUpdates();
  RunDelays();
  RunTicks();
}

void GTimer::Schedule(Entries& entries, const tickAction& tick, float seconds, int count, Object* conditionObj) {
  if (!tick) return;
  auto known = std::ranges::find(entries, tick, &Entry::call);
  Entry& entry = known != entries.end() ? **known : *entries.emplace_back(std::make_shared<Entry>());
  // A known entry is overwritten in place, so it keeps its position and a running pass sees the
  // new time.
  entry = {.call = tick, .remaining = seconds, .interval = seconds, .count = count};
  _conditionObjDic.Bind(tick, conditionObj);
}

void GTimer::Remove(Entries& entries, const tickAction& tick) {
  auto known = std::ranges::find(entries, tick, &Entry::call);
  if (known != entries.end()) Retire(entries, **known);
}

void GTimer::Retire(Entries& entries, Entry& entry) {
  // A callback may have removed its own entry and added itself again. Stopping here keeps the new
  // entry's condition object bound.
  if (std::exchange(entry.removed, true)) return;
  _conditionObjDic.Unbind(entry.call);
  std::erase_if(entries, [](const auto& other) { return other->removed; });
}

bool GTimer::canExecute(const tickAction& tick) const {
  // An entry that is tied to an object was meant to end with it, and its owner has usually gone the same way.
  if (_conditionObjDic.IsGone(tick)) return false;
  // Reaching this with the owner gone means that no condition object explains it, hence the error.
  if (!tick.IsOwnerGone()) return true;
  Log::Error("GTimer: willExecuteTick is 'null', please check logic, is need function (addDelayForceExecute)?");
  return false;
}

// Each of these walks a copy of its list, because the calls add and remove entries.

void GTimer::RunUpdates() {
  for (const auto& entry : Entries(_updateList)) {
    if (entry->removed) continue;
    if (canExecute(entry->call)) {
      entry->call();
    } else {
      Retire(_updateList, *entry);
    }
  }
}

void GTimer::RunDelays() {
  for (const auto& entry : Entries(_delayList)) {
    if (entry->removed || !entry->CountDown()) continue;
    // A delay gets one chance: if it may not run, it is retired all the same.
    if (canExecute(entry->call)) entry->call();
    Retire(_delayList, *entry);
  }
}

void GTimer::RunTicks() {
  for (const auto& entry : Entries(_tickList)) {
    if (entry->removed || !entry->CountDown()) continue;
    // This has to be asked before Retire, which unbinds the condition object.
    const bool mayRun = canExecute(entry->call);
    // A count of 3 runs at 3, 2 and 1 and ends on reaching 0; kForever is never decremented.
    const bool goesOn = entry->count == kForever || --entry->count > 0;
    entry->remaining = entry->interval;
    // Retiring before the call lets a callback add itself again on its last turn. The copied
    // pointer keeps the entry alive until the call returns.
    if (!mayRun || !goesOn) Retire(_tickList, *entry);
    if (mayRun) entry->call();
  }
}

}  // namespace popcove
