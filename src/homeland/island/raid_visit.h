#pragma once

#include "core/timing/singleton.h"
#include "data/records/owed_reward.h"
#include "homeland/island/island_data.h"

namespace popcove {

struct IslandAttackData {
  IslandItems itemsGot;
  IslandMode mode = IslandMode::Self;
  int countRemain = 0;
};

// The player's visit to a neighbour: the tries left and the winnings so far.
//
// What a try wins is the player's in the frame in which the try is made, so neither a kill nor a quit during the visit
// can lose it; the winnings on show catch up as the visit presents them. Until the first try the visit holds the note
// that gives its spin back, and a visit left before then is made good with the spin at the next start.
class GDataIslandAttack final : public GSingleton<GDataIslandAttack> {
 public:
  // From the spin that won the raid. It replaces a note held before.
  void HoldSpin(OwedReward spinBack);
  // Starts a visit.
  void reset(IslandMode mode, int countRemain);

  // Pays the player what a try has won. The winnings on show follow with changeItem.
  void Win(const IslandItems& items);
  // The winnings on show. False, with nothing changed, when the total would fall below 0.
  bool changeItem(ItemType tp, int value);
  int getItem(ItemType tp) const { return data.itemsGot.Get(tp); }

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
  OwedReward spinBack_;
};

}  // namespace popcove
