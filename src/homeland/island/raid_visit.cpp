#include "homeland/island/raid_visit.h"

#include "core/timing/timer.h"
#include "core/util/tagged_log.h"

namespace popcove {

void GDataIslandAttack::reset(IslandMode mode, int countRemain) {
  data = {{}, mode, countRemain};
  isOnceEnd = false;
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
  return true;
}

void GDataIslandAttack::checkAttackEnd(float deleyTime) {
  const Action check{this, &GDataIslandAttack::checkAttackEndDelay};
  GTimer::ins().removeDelay(check);
  GTimer::ins().addDelay(check, deleyTime);
}

void GDataIslandAttack::GiveUp() {
  constexpr float kLookAround = 1.5f;
  data.countRemain = 0;
  checkAttackEnd(kLookAround);
}

void GDataIslandAttack::checkAttackEndDelay() {
  if (HasTries() || std::exchange(isOnceEnd, true)) return;
  if (onAttackStealEnd.IsEmpty()) return GGLog::ins().LogError("attackOrSteal onAttackEnd is null");
  onAttackStealEnd.Raise();
}

}  // namespace popcove
