/*
 * Reads the homeland's tables through FResManager and hands out references into caches that last
 * as long as the program. LoadRows turns an unreadable table into an empty vector, so callers get
 * an empty container and need no error path. The caches are function statics of the two templates,
 * told apart by row type and not by table name.
 */
#include "homeland/config/data_cfg_homeland.h"

#include "homeland/config/f_res_manager.h"

namespace popcove {
namespace {

template <class Row>
std::vector<Row> LoadRows(const char* table) {
  return FResManager::ins().LoadConfig<std::vector<Row>>(table).value_or(std::vector<Row>());
}

// Every table has a row type of its own, and with it a cache of its own in these two.
template <class Row>
const std::vector<Row>& CachedList(const char* table) {
  static std::vector<Row> rows;
  // Filled only while empty, so references and pointers into a loaded list stay valid. A table
  // that reads well but has no rows is read again on each call.
  if (rows.empty()) rows = LoadRows<Row>(table);
  return rows;
}

template <class Row>
const OrderedMap<int, Row>& CachedMap(const char* table, int Row::*key) {
  static const OrderedMap<int, Row> rows = [&] {
    OrderedMap<int, Row> byKey;
    // When two rows share a key, the later one replaces the earlier: rows 1 and 2 both with
    // islandId 3 leave only row 2.
    for (const Row& row : LoadRows<Row>(table)) byKey[row.*key] = row;
    return byKey;
  }();
  return rows;
}

}  // namespace

const OrderedMap<int, cf_ancient>& DataCfgHomeland::cf_ancientDic() { return CachedMap("cf_ancient", &cf_ancient::id); }

const OrderedMap<int, cf_ancientLevelReward>& DataCfgHomeland::cf_ancientLevelRewardDic() {
  return CachedMap("cf_ancientLevelReward", &cf_ancientLevelReward::id);
}

const OrderedMap<int, cf_hmld_island>& DataCfgHomeland::cf_hmld_islandDic() {
  return CachedMap("cf_hmld_island", &cf_hmld_island::islandId);
}

const OrderedMap<int, cf_island_rewardAttack>& DataCfgHomeland::cf_island_rewardAttackDic() {
  return CachedMap("cf_island_rewardAttack", &cf_island_rewardAttack::islandId);
}

const std::vector<cf_island_building>& DataCfgHomeland::cf_island_buildingList() {
  return CachedList<cf_island_building>("cf_island_building");
}

const std::vector<cf_island_robotBuilding>& DataCfgHomeland::cf_island_robotBuildingList() {
  return CachedList<cf_island_robotBuilding>("cf_island_robotBuilding");
}

const std::vector<cf_island_robotNames>& DataCfgHomeland::cf_island_robotNamesList() {
  return CachedList<cf_island_robotNames>("cf_island_robotNames");
}

const cf_homeland_const* DataCfgHomeland::constCfg() {
  const auto& rows = CachedList<cf_homeland_const>("cf_homeland_const");
  return rows.empty() ? nullptr : &rows.front();
}

}  // namespace popcove
