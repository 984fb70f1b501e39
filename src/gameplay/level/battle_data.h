#pragma once

#include <span>

#include "core/types/item_color.h"
#include "engine/base/ordered_map.h"

namespace popcove {

// How many bubbles of each colour have been destroyed in this level.
class BattleData {
 public:
  static void reset() { collectBalls.clear(); }
  static void BallStatistics(ItemColor col) { ++collectBalls[col]; }
  // Credits a won level to the tournament: the bubbles destroyed so far, and those the play has already set on their
  // way out, whose end the win will no longer count.
  static void flush(std::span<const ItemColor> onTheirWayOut = {});
  // What a win would bring the tournament now.
  static int GetBubbleCollectCount();

  static inline OrderedMap<ItemColor, int> collectBalls;
};

}  // namespace popcove
