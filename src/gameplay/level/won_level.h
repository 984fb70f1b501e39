// What a won level gives. It is all decided and stored in the frame in which the goal is met, which is saved as one,
// so that however the run ends from then on the player holds the win exactly once. The celebration and the win panel
// that follow only show it.
#pragma once

#include <span>

#include "core/types/item_color.h"

namespace popcove {

struct WonLevel {
  int level = 0;
  int stars = 0;
  int score = 0;            // with all that the celebration is still to bring
  bool grewFlower = false;  // a new level, won while the flower event is open
  int pigGoldBefore = 0;
  int pigGoldAfter = 0;  // the same as before when the piggy bank is not fed
  bool feedsPig = false;

  // Stores the win of the open level: the stars (with the Star items and the relic piece they may bring), the
  // tournament's bubbles (with those still on their way out), the flower's step, the piggy bank's gold, the win's
  // report and the next level opened.
  static WonLevel Store(int stars, int score, bool feedsPig, std::span<const ItemColor> onTheirWayOut);
};

}  // namespace popcove
