#pragma once

#include <vector>

#include "data/config/feature_tables.h"

namespace popcove {

// The tables of the meta-game, read once at start-up. They are in file order unless said otherwise.
class DataCfg {
 public:
  // False when a table cannot be read, which ends the run.
  static bool init();

  static inline std::vector<cf_rewardBox> cf_rewardBoxList;
  static inline std::vector<cf_shopData> cf_shopDataList;
  static inline std::vector<cf_gift> cf_giftList;
  static inline std::vector<cf_act_flower> cf_act_flowerList;  // highest progress first
  static inline std::vector<cf_activity> cf_activityList;
  static inline std::vector<cf_activityTarget> cf_activityTargetList;
  static inline std::vector<cf_act_cb_names> cf_act_cb_namesList;
  static inline std::vector<cf_act_cb_score> cf_act_cb_scoreList;       // lowest score first
  static inline OrderedMap<int, cf_act_cb_reward> cf_act_cb_rewardDic;  // by rank
  static inline OrderedMap<int, cf_equip> cf_equipDic;                  // by id
};

}  // namespace popcove
