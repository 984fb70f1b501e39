#pragma once

#include <string_view>

#include "homeland/config/homeland_tables.h"
#include "homeland/relics/ancient.h"

namespace popcove {

// What drops when. A drop only joins the album's queue: the popup that reveals it grants it.
class DataManagerAncient {
 public:
  static constexpr int kNoRelic = -1;

  // A level's result has been stored: perhaps a piece drops.
  static void levelCheck(int level, bool isFirst);
  // A photo of any unlocked relic drops, or with `isFirst` the first photo of the first of them.
  static void rewardLevelCheck(bool isFirst);

  // The relic of a piece's or a photo's id; kNoRelic, and an error, when there is none.
  static int getChipPhotoBelong(std::string_view sid, bool& isChip);
  static bool isAllChips(const AncientData* data);
  // Null, and an error, when there is no such relic.
  static const cf_ancient* getAncientCfg(int ancientId);
  // From a list of ids and weights, in which the pieces not held count double. -1 when it is malformed.
  static int getRandomChipId(std::string_view srcStr, const AncientData::Counts& has);
};

}  // namespace popcove
