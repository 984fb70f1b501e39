// Every payout of the meta-game is a row of the reward box table.
#pragma once

#include <string_view>
#include <vector>

#include "core/types/items.h"

namespace popcove {

struct cf_rewardBox;

// What a row is for.
enum class RewardType { SignIn = 1, Ancient, Shop, MapBox, Flower, BubbleCollect };
ENUM_NAMES(RewardType, SignIn, Ancient, Shop, MapBox, Flower, BubbleCollect)

// The look of the box that the rewards come out of.
enum class RewardBoxType { NONE, boxSilver, boxGold, boxPurple };
ENUM_NAMES(RewardBoxType, NONE, boxSilver, boxGold, boxPurple)

// Reads a text such as "0,500|1,2": 500 gold and 2 bombs. A kind named twice keeps its later number, and a piece
// without two numbers is logged and skipped.
RewardMap ParseRewards(std::string_view text);

// What is not found is logged, and answered with null or with nothing.
class RewardBoxDataManager {
 public:
  using Rows = std::vector<const cf_rewardBox*>;

  static const std::vector<cf_rewardBox>& cfgs();
  static const cf_rewardBox* getCfg(int id);
  static Rows getTypeCfgs(RewardType type);
  static Rows getGroupCfgs(RewardType type, int group);
  // By weight.
  static const cf_rewardBox* getRandomCfg(RewardType type, int group);

  static RewardMap getRewards(const cf_rewardBox* cfg);
  static RewardMap getRewardsById(int id) { return getRewards(getCfg(id)); }
  static RewardMap getRewardsByRandom(RewardType type, int group) { return getRewards(getRandomCfg(type, group)); }
};

}  // namespace popcove
