#pragma once

#include <string>

#include "core/types/items.h"

namespace popcove {

// A saved note of items that the player has earned but not yet received. Written in the frame of the payment and struck
// off in the frame of the grant, it is saved together with each, so no end of a run can lose or repeat the reward.
//
// Destroying one leaves its note standing.
class OwedReward {
 public:
  // At start-up: grants what earlier runs left owing.
  static void PayLeftovers();

  // Replaces what this one has noted before. The arguments are those of User::addItems.
  void Note(const RewardMap& items, int scale, const std::string& source);
  void StrikeOff();

 private:
  int id_ = 0;
};

}  // namespace popcove
