/*
 * Looks up rows of the reward box table and turns their reward text into item counts. A random
 * payout narrows the table by type, then by group, draws one row by weight and parses it. The row
 * pointers point into DataCfg's list, so they hold only while that list is unchanged.
 */
#include "data/config/reward_boxes.h"

#include "core/util/utils.h"
#include "data/config/data_cfg.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace popcove {

RewardMap ParseRewards(std::string_view text) {
  RewardMap rewards;
  for (std::string_view piece : Split(text, '|')) {
    const std::vector<std::string_view> parts = Split(piece, ',');
    // strSplit2Int gives one number for each part, so this size check ensures that numbers[0] and
    // numbers[1] exist below.
    if (parts.size() < 2 || Trim(parts[0]).empty() || Trim(parts[1]).empty()) {
      Log::Error("the piece \"{}\" of the reward \"{}\" is not a kind and a count", piece, text);
      continue;
    }
    std::vector<int> numbers = Utils::strSplit2Int(piece, ',');
    rewards[static_cast<MyItemType>(numbers[0])] = numbers[1];
  }
  return rewards;
}

const std::vector<cf_rewardBox>& RewardBoxDataManager::cfgs() { return DataCfg::cf_rewardBoxList; }

const cf_rewardBox* RewardBoxDataManager::getCfg(int id) {
  auto row = std::ranges::find(cfgs(), id, &cf_rewardBox::id);
  if (row != cfgs().end()) return &*row;
  Log::Error("don't find cfg id: {}", id);
  return nullptr;
}

RewardBoxDataManager::Rows RewardBoxDataManager::getTypeCfgs(RewardType type) {
  Rows rows;
  for (const cf_rewardBox& row : cfgs()) {
    if (row.type == static_cast<int>(type)) rows.push_back(&row);
  }
  if (rows.empty()) Log::Error("don't find cfg type: {}", NameOf(type));
  return rows;
}

RewardBoxDataManager::Rows RewardBoxDataManager::getGroupCfgs(RewardType type, int group) {
  Rows rows = getTypeCfgs(type);
  // A type without rows is logged twice, once by getTypeCfgs and once here.
  std::erase_if(rows, [group](const cf_rewardBox* row) { return row->group != group; });
  if (rows.empty()) Log::Error("don't find cfg type: {} group: {}", NameOf(type), group);
  return rows;
}

const cf_rewardBox* RewardBoxDataManager::getRandomCfg(RewardType type, int group) {
  Rows rows = getGroupCfgs(type, group);
  if (rows.empty()) return nullptr;
  // Weights are in the order of rows, so the index drawn from them also picks the row.
  std::vector<int> weights;
  for (const cf_rewardBox* row : rows) weights.push_back(row->weight);
  return rows[Utils::getWeightRandomIndex(weights)];
}

RewardMap RewardBoxDataManager::getRewards(const cf_rewardBox* cfg) {
  // Null is accepted because getCfg and getRandomCfg answer with it; the payout is then empty.
  if (cfg) return ParseRewards(cfg->reward);
  Log::Error("cfg is null");
  return {};
}

}  // namespace popcove
