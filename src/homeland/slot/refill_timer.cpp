#include "homeland/slot/refill_timer.h"

#include "core/timing/time_cycle.h"
#include "core/timing/timer.h"
#include "core/util/saturate.h"
#include "core/util/tagged_log.h"
#include "homeland/slot/slot_store.h"
#include "homeland/slot/slot_tables.h"

namespace popcove {
namespace {

// The store's event runs the check again from inside this.
void Refill(int periods) {
  const int spins = SaturatedProduct(periods, DataCfgSlot::constCfg().slotRecoverCount);
  DBSlot::ins().changeItem(MyItemType::Slot, spins, /*notifyGame=*/true, /*canBeyondMax=*/false);
}

}  // namespace

int SlotCDTimer::MAX_SECONDS() { return DataCfgSlot::constCfg().slotCoolDown; }

void SlotCDTimer::Setup() {
  DBSlot::ins().onChangeItem.Add({this, &SlotCDTimer::onChangeItem});
  check();
  GTimer::ins().onPauseResume.Add({this, &SlotCDTimer::onPauseResume});
}

void SlotCDTimer::addListener(const Listener& tickCall) {
  tickListener.Add(tickCall);
  tickCall(isFull, formatTime);
}

void SlotCDTimer::onChangeItem(MyItemType tp, int, int) {
  if (tp == MyItemType::Slot) check();
}

bool SlotCDTimer::checkFull() {
  isFull = DBSlot::ins().getItem(MyItemType::Slot) >= DataCfgSlot::constCfg().slotDefaultCount;
  if (!isFull) return false;
  ShowCountdown(0);
  GTimer::ins().removeTick({this, &SlotCDTimer::tick});
  GTimeCycle::ins().clearTimerEnergy(KEY);
  return true;
}

void SlotCDTimer::check() {
  if (checkFull()) return;
  int periods = 0;
  int left = GTimeCycle::ins().getTimerEnergy(KEY, periods);
  if (periods > 0) Refill(periods);
  if (isFull) return;

  // An end that is more than a period away was stored before the run time restarted, and would be waited for in vain.
  if (left <= 0 || left > MAX_SECONDS()) {
    left = MAX_SECONDS();
    GTimeCycle::ins().setTimerEnergy(KEY, left);
  }
  GGLog::ins().LogY(fmt::format("{} secondsTimer: {} round: {}", KEY, left, periods));
  GTimer::ins().addTick({this, &SlotCDTimer::tick}, 1, GTimer::kForever);
  ShowCountdown(left);
}

void SlotCDTimer::tick() {
  ShowCountdown(secondsTimer - 1);
  if (secondsTimer > 0) return;
  // More than one period has ended if the machine slept without pausing the game.
  int periods = 0;
  GTimeCycle::ins().getTimerEnergy(KEY, periods);
  GTimeCycle::ins().setTimerEnergy(KEY, MAX_SECONDS());
  Refill(std::max(periods, 1));
}

void SlotCDTimer::ShowCountdown(int seconds) {
  secondsTimer = seconds;
  formatTime = isFull ? "" : GTimeCycle::GetFormatTime(seconds);
  tickListener.Raise(isFull, formatTime);
}

}  // namespace popcove
