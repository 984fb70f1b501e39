#pragma once

#include <vector>

#include "homeland/config/homeland_tables.h"

namespace popcove {

// The tables of the relic album and the island, each read on first use and kept in file order.
//
// A table that cannot be read is logged and answered as empty. A map then stays empty; a list is tried again.
class DataCfgHomeland {
 public:
  static const OrderedMap<int, cf_ancient>& cf_ancientDic();                          // by id
  static const OrderedMap<int, cf_ancientLevelReward>& cf_ancientLevelRewardDic();    // by level
  static const OrderedMap<int, cf_hmld_island>& cf_hmld_islandDic();                  // by islandId
  static const OrderedMap<int, cf_island_rewardAttack>& cf_island_rewardAttackDic();  // by islandId
  static const std::vector<cf_island_building>& cf_island_buildingList();
  static const std::vector<cf_island_robotBuilding>& cf_island_robotBuildingList();
  static const std::vector<cf_island_robotNames>& cf_island_robotNamesList();
  // The first row, or null.
  static const cf_homeland_const* constCfg();
};

}  // namespace popcove
