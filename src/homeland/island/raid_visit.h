#pragma once

#include "core/timing/singleton.h"
#include "homeland/island/island_data.h"

namespace popcove {

struct IslandAttackData {
  IslandItems itemsGot;
  IslandMode mode = IslandMode::Self;
  int countRemain = 0;
};

// The player's visit to a neighbour: the tries left and the winnings so far.
class GDataIslandAttack final : public GSingleton<GDataIslandAttack> {
 public:
  // Starts a visit.
  void reset(IslandMode mode, int countRemain);

  // False, with nothing changed, when the total would fall below 0.
  bool changeItem(ItemType tp, int value);
  int getItem(ItemType tp) const { return data.itemsGot.Get(tp); }
  const IslandItems& Winnings() const { return data.itemsGot; }

  // Uses a try, and answers whether there was one.
  bool attackOrSteal();
  bool HasTries() const { return data.countRemain > 0; }
  // Ends the visit after that many seconds, if no try is left by then. It replaces the check before it.
  void checkAttackEnd(float deleyTime);
  // For a visit with nothing to use the tries on.
  void GiveUp();

  // The kind, its new total and the change.
  Event<ItemType, int, int> onChangeItem;
  // Once a visit.
  Event<> onAttackStealEnd;

 private:
  void checkAttackEndDelay();

  bool isOnceEnd = false;
  IslandAttackData data;
};

}  // namespace popcove
