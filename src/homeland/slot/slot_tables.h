// The slot machine's tables.
//
// A result is three values joined by "|". A value is a cell of the reels, or one of the two below.
#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"

namespace popcove {

inline constexpr int kAnyCell = 99;     // any cell from kFirstPlainCell up
inline constexpr int kAnyTriple = 100;  // three alike, drawn from the inner table
// The cells before it pay by themselves; the others only as a triple.
inline constexpr int kFirstPlainCell = 2;

enum class SlotRewardType { COIN = 1, DEFENSE = 2, ATTACK = 3, STEAL = 4, SLOTCOUNT = 5, OTHER = 10 };
ENUM_NAMES(SlotRewardType, COIN, DEFENSE, ATTACK, STEAL, SLOTCOUNT, OTHER)

struct cf_slot_const {
  int id = 0;
  int slotCellCount = 0;
  int slotDefaultCount = 0;  // free spins stop coming at this many
  int slotCoolDown = 0;      // seconds between batches
  int slotRecoverCount = 0;  // spins in a batch
  JSON_FIELDS(id, slotCellCount, slotDefaultCount, slotCoolDown, slotRecoverCount)
};

// A variant of the machine.
struct cf_slot {
  int id = 0;
  int levelMax = 0;  // it serves the levels below this
  int slotId = 0;
  std::string bg;
  std::string cellsPath;  // followed by a cell's number, its picture
  JSON_FIELDS(id, levelMax, slotId, bg, cellsPath)
};

// One of a new player's first spins.
struct cf_slotProbabilityOrder {
  int id = 0;
  std::string resultIndexs;  // cells only
  JSON_FIELDS(id, resultIndexs)
};

// In these two, `weightAdd` is what a row's weight gains whenever another row is drawn: a number, a range "2|5" that
// excludes its end, or nothing.
struct cf_slotProbability {
  int id = 0;
  std::string resultIndexs;
  int weight = 0;
  std::string weightAdd;
  JSON_FIELDS(id, resultIndexs, weight, weightAdd)
};

struct cf_slotProbabilityInner {
  int id = 0;
  int index = 0;  // the cell on all three reels
  int weight = 0;
  std::string weightAdd;
  JSON_FIELDS(id, index, weight, weightAdd)
};

struct cf_slotReward {
  int id = 0;
  int slotId = 0;
  std::string rewardIndexs;  // see SlotRewardKey
  SlotRewardType rewardType = SlotRewardType::OTHER;
  int reward = 0;
  JSON_FIELDS(id, slotId, rewardIndexs, rewardType, reward)
};

// Each table is read on first use. One that cannot be read is logged and has no rows.
class DataCfgSlot {
 public:
  // The first row, or all zeros.
  static const cf_slot_const& constCfg();
  static const std::vector<cf_slot>& cf_slotList();
  static const std::vector<cf_slotProbabilityOrder>& cf_slotProbabilityOrderList();
  static const std::vector<cf_slotProbability>& cf_slotProbabilityList();
  static const std::vector<cf_slotProbabilityInner>& cf_slotProbabilityInnerList();
  static const std::vector<cf_slotReward>& cf_slotRewardList();
};

}  // namespace popcove
