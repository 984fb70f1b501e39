// The rows of the tables that DataCfg holds. Flags are 0 or 1.
#pragma once

#include <string>

#include "engine/base/record.h"

namespace popcove {

// One payout. The other tables refer to it by its id.
struct cf_rewardBox {
  int id = 0;
  int type = 0;    // a RewardType
  int group = 0;   // within the type
  int weight = 0;  // within the group
  std::string name;
  int rewardBoxType = 0;  // a RewardBoxType
  int canAdDouble = 0;
  std::string reward;  // pairs of item and count, as in "0,500|1,2"
  JSON_FIELDS(id, type, group, weight, name, rewardBoxType, canAdDouble, reward)
};

// A product of the store.
struct cf_shopData {
  int id = 0;
  std::string name;
  std::string Description;
  std::string icon;  // under "ShopIcon/"
  int type = 0;      // a ShopItemType
  int rewardBoxId = 0;
  float price = 0;
  float discount = 0;
  std::string ProductID_Google;
  std::string ProductID_IOS;
  JSON_FIELDS(id, name, Description, icon, type, rewardBoxId, price, discount, ProductID_Google, ProductID_IOS)
};

// A product that is on offer for a while.
struct cf_gift {
  int id = 0;
  int shopId = 0;
  std::string icon;       // under "GiftIcon/"
  std::string popPrefab;  // under "Prefabs/"
  std::string showTimeMin;
  std::string showTimeMax;
  std::string buttonConditions;  // pairs of code and value that must all hold
  std::string popConditions;
  int continueTime = 0;  // hours
  int isOnceBuy = 0;
  int isEverydayRefresh = 0;
  JSON_FIELDS(id, shopId, icon, popPrefab, showTimeMin, showTimeMax, buttonConditions, popConditions, continueTime,
              isOnceBuy, isEverydayRefresh)
};

// A milestone of the flower event.
struct cf_act_flower {
  int id = 0;
  int targetId = 0;  // the set it belongs to
  int state = 0;     // the flower's stage
  int progress = 0;
  int rewardId = 0;  // a reward box, or 0
  JSON_FIELDS(id, targetId, state, progress, rewardId)
};

// When an activity runs.
struct cf_activity {
  int id = 0;
  int type = 0;  // an ActivityType
  int switchOn = 0;
  int openLevel = 0;
  int openType = 0;  // 1: weekly; 2: between the two dates
  std::string showTimeMin;
  std::string showTimeMax;
  int startWeekDay = 0;  // Sunday is 0
  int startHour = 0;
  int continueDay = 0;
  JSON_FIELDS(id, type, switchOn, openLevel, openType, showTimeMin, showTimeMax, startWeekDay, startHour, continueDay)
};

// The goal of one period of an activity.
struct cf_activityTarget {
  int id = 0;
  int type = 0;  // an ActivityType
  int step = 0;
  int weekDay = 0;
  int targetType = 0;  // the kind of flower, or the ItemColor to collect
  int openTarget = 0;  // the score that qualifies for the tournament
  int target = 0;      // the flower's set of milestones
  JSON_FIELDS(id, type, step, weekDay, targetType, openTarget, target)
};

// The name of a rival in the tournament.
struct cf_act_cb_names {
  int id = 0;
  std::string name;
  JSON_FIELDS(id, name)
};

// How rivals with up to this score gain more.
struct cf_act_cb_score {
  int id = 0;
  int score = 0;
  int percent = 0;
  int minAdd = 0;
  int maxAdd = 0;
  JSON_FIELDS(id, score, percent, minAdd, maxAdd)
};

// The prize for a rank in the tournament.
struct cf_act_cb_reward {
  int id = 0;
  int rank = 0;
  int rewardBoxId = 0;
  JSON_FIELDS(id, rank, rewardBoxId)
};

// A costume, launcher or head.
struct cf_equip {
  int id = 0;
  int type = 0;  // a MyItemType
  std::string name;
  std::string desc;
  std::string descNo;  // shown until it is owned
  JSON_FIELDS(id, type, name, desc, descNo)
};

}  // namespace popcove
