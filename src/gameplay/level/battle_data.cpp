#include "gameplay/level/battle_data.h"

#include "engine/base/log.h"
#include "meta/activities/activity_store.h"

namespace popcove {

void BattleData::flush() { DBActivity::ins().bubbleCollect.addScore(GetBubbleCollectCount(), true); }

int BattleData::GetBubbleCollectCount() {
  const ActivityBubbleData& tournament = DBActivity::ins().bubbleCollect;
  if (!tournament.isOpen) return 0;
  for (const auto& [color, count] : collectBalls) Log::Info("ItemColor: {} count: {}", NameOf(color), count);
  return collectBalls.Get(tournament.TargetColor());
}

}  // namespace popcove
