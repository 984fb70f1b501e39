#pragma once

#include "core/types/item_color.h"
#include "engine/base/ordered_map.h"

namespace popcove {

// How many bubbles of each colour have been destroyed in this level.
class BattleData {
 public:
  static void reset() { collectBalls.clear(); }
  static void BallStatistics(ItemColor col) { ++collectBalls[col]; }
  // Credits a won level to the tournament.
  static void flush();
  // What a win would bring the tournament now.
  static int GetBubbleCollectCount();

  static inline OrderedMap<ItemColor, int> collectBalls;
};

}  // namespace popcove
