/*
 * Fills DataCfg's static lists and dictionaries from the JSON tables, one after another. The loads
 * are joined by &&, so the first table that fails makes init return false and leaves those after
 * it unread. Six tables stay in file order, two are sorted and two are indexed by a column.
 */
#include "data/config/data_cfg.h"

#include <algorithm>
#include <functional>

#include "core/util/table.h"

namespace popcove {
namespace {

template <class Row, class Order>
bool LoadSorted(std::string_view path, std::vector<Row>& rows, Order order, int Row::*key) {
  if (!LoadTable(path, rows)) return false;
  // Stable, so rows with equal keys keep their file order.
  std::ranges::stable_sort(rows, order, key);
  return true;
}

// A later row replaces an earlier one with the same key.
template <class Row>
bool LoadIndexed(std::string_view path, OrderedMap<int, Row>& index, int Row::*key) {
  // Read into a local list first, so a failed load leaves the index untouched.
  std::vector<Row> rows;
  if (!LoadTable(path, rows)) return false;
  index.clear();
  for (const Row& row : rows) index[row.*key] = row;
  return true;
}

}  // namespace

bool DataCfg::init() {
  return LoadTable("Json/cf_rewardBox", cf_rewardBoxList) &&  //
         LoadTable("Json/cf_shopData", cf_shopDataList) &&    //
         LoadTable("Json/cf_gift", cf_giftList) &&
         LoadSorted("Json/cf_act_flower", cf_act_flowerList, std::greater{}, &cf_act_flower::progress) &&
         LoadTable("Json/cf_activity", cf_activityList) &&  //
         LoadTable("Json/cf_activityTarget", cf_activityTargetList) &&
         LoadTable("Json/cf_act_cb_names", cf_act_cb_namesList) &&
         LoadSorted("Json/cf_act_cb_score", cf_act_cb_scoreList, std::less{}, &cf_act_cb_score::score) &&
         LoadIndexed("Json/cf_act_cb_reward", cf_act_cb_rewardDic, &cf_act_cb_reward::rank) &&
         LoadIndexed("Json/cf_equip", cf_equipDic, &cf_equip::id);
}

}  // namespace popcove
