/*
 * Turns the tally of destroyed bubbles into tournament score, counting the tournament's target
 * colour alone.
 */
#include "gameplay/level/battle_data.h"

#include <algorithm>

#include "engine/base/log.h"
#include "meta/activities/activity_store.h"

namespace popcove {

void BattleData::flush(std::span<const ItemColor> onTheirWayOut) {
  ActivityBubbleData& tournament = DBActivity::ins().bubbleCollect;
  // With target RED, 7 reds tallied and RED, BLUE, RED leaving, 7 + 2 = 9 is added; a closed
  // tournament gets 0.
  const int toCome =
      tournament.isOpen ? static_cast<int>(std::ranges::count(onTheirWayOut, tournament.TargetColor())) : 0;
  tournament.addScore(GetBubbleCollectCount() + toCome, true);
}

int BattleData::GetBubbleCollectCount() {
  const ActivityBubbleData& tournament = DBActivity::ins().bubbleCollect;
  if (!tournament.isOpen) return 0;
  for (const auto& [color, count] : collectBalls) Log::Info("ItemColor: {} count: {}", NameOf(color), count);
  return collectBalls.Get(tournament.TargetColor());
}

}  // namespace popcove
