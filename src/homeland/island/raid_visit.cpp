/*
 * Counts the tries of one visit and keeps the winnings on show, while Win pays the player
 * directly. reset starts the count, attackOrSteal takes from it, and checkAttackEnd looks later
 * whether the visit is over and raises onAttackStealEnd.
 */
#include "homeland/island/raid_visit.h"

#include "core/timing/timer.h"
#include "core/util/tagged_log.h"
#include "homeland/island/island_store.h"

namespace popcove {

void GDataIslandAttack::HoldSpin(OwedReward spinBack) {
  spinBack_.StrikeOff();
  spinBack_ = spinBack;
}

void GDataIslandAttack::reset(IslandMode mode, int countRemain) {
  data = {{}, mode, countRemain};
  isOnceEnd = false;
}

void GDataIslandAttack::Win(const IslandItems& items) {
  for (auto [kind, amount] : items) DBIsland::ins().getUserData()->changeItem(kind, amount, true);
}

bool GDataIslandAttack::changeItem(ItemType tp, int value) {
  const int total = getItem(tp) + value;
  if (total < 0) return false;
  data.itemsGot[tp] = total;
  onChangeItem.Raise(tp, total, value);
  return true;
}

bool GDataIslandAttack::attackOrSteal() {
  if (!HasTries()) {
    GGLog::ins().LogError("attackOrSteal no count");
    return false;
  }
  --data.countRemain;
  spinBack_.StrikeOff();
  return true;
}

void GDataIslandAttack::checkAttackEnd(float deleyTime) {
  const Action check{this, &GDataIslandAttack::checkAttackEndDelay};
  // Taking out the pending check first restarts the wait, so one check at most is due.
  GTimer::ins().removeDelay(check);
  GTimer::ins().addDelay(check, deleyTime);
}

void GDataIslandAttack::GiveUp() {
  constexpr float kLookAround = 1.5f;
  data.countRemain = 0;
  checkAttackEnd(kLookAround);
}

void GDataIslandAttack::checkAttackEndDelay() {
  // The flag is set only once the tries are gone, so a check that comes too early doesn't use up
  // the one end of the visit.
  if (HasTries() || std::exchange(isOnceEnd, true)) return;
  // A visit with nothing to use its tries on has been had all the same.
  spinBack_.StrikeOff();
  if (onAttackStealEnd.IsEmpty()) return GGLog::ins().LogError("attackOrSteal onAttackEnd is null");
  onAttackStealEnd.Raise();
}

}  // namespace popcove
