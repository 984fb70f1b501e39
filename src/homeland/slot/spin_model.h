#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/timing/singleton.h"
#include "core/types/items.h"
#include "homeland/slot/slot_tables.h"

namespace popcove {

// What a result is looked up by in the rewards. A triple stands as it is, "3|3|3"; any other is sorted, with kAnyCell
// for each plain cell, "0|1|99".
std::string SlotRewardKey(std::vector<int> cells);

// The item that a kind of reward pays, if it is one.
std::optional<MyItemType> ItemOf(SlotRewardType type);

// Pays the rewards that are not items.
class ISlotRewardProvide {
 public:
  virtual ~ISlotRewardProvide() = default;
  virtual void attack() = 0;
  virtual void steal() = 0;
  virtual void other(const std::string& rewardIndexs) = 0;
};

// Decides each spin before the reels move, and pays it once they have stopped. A new player's first spins follow a
// script. The rest are drawn by weights that grow while their row waits, so that no result stays away for long.
class DataManagerSlot : public GSingleton<DataManagerSlot> {
 public:
  // How its items are reported to have been got.
  static constexpr char kSource[] = "slot";

  // The cells of a new spin.
  const std::vector<int>& getOneResults();
  // The row that the latest spin is paid by, or null.
  const cf_slotReward* Reward() const;
  void rewardGet();

  static void weightAddFunc(const std::string& weightAdd, std::vector<int>& weights, int index);

  cf_slot cfgSlot;
  // One for each row of their tables. Every run starts from the tables' own.
  std::vector<int> slotWeights;
  std::vector<int> slotWeightsInner;

 private:
  void Setup() override;
  std::vector<int> NextScripted();
  std::vector<int> NextDrawn();
  void setResultsRewardType() { resultsRewardType = SlotRewardKey(resultsNow); }

  std::vector<int> resultsNow{-1, -1, -1};
  std::string resultsRewardType;
  std::unique_ptr<ISlotRewardProvide> rewardProvide;
};

}  // namespace popcove
