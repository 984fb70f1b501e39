// The rows of the tables that DataCfgHomeland holds.
//
// A list in a text has "|" between its entries and "," inside one: ids "1|2", weighted ids "1,30|2,70", buildings with
// their levels "1,3|2,5", a range "100|200", costs "0|40|80".
#pragma once

#include <string>

#include "engine/base/record.h"

namespace popcove {

// A relic.
struct cf_ancient {
  int id = 0;
  int chipCount = 0;
  std::string name;
  std::string desc;
  std::string chips;            // ids
  std::string chipProbability;  // weighted ids
  int photoCount = 0;
  std::string photos;            // ids
  std::string photoProbability;  // weighted ids
  int star = 0;                  // what it takes to unlock the bonus level
  int firstPhoto = 0;            // granted when this is the first relic that the player unlocks
  JSON_FIELDS(id, chipCount, name, desc, chips, chipProbability, photoCount, photos, photoProbability, star, firstPhoto)
};

// The relic pieces that a level can drop, on its first win and on later ones.
struct cf_ancientLevelReward {
  int id = 0;                // the level
  int firstProbability = 0;  // per cent
  int probability = 0;
  std::string firstAncientProbability;  // weighted relic ids
  std::string ancientProbability;
  JSON_FIELDS(id, firstProbability, probability, firstAncientProbability, ancientProbability)
};

struct cf_hmld_island {
  int id = 0;
  int islandId = 0;
  std::string name;
  int reward = 0;  // coins, for completing it
  JSON_FIELDS(id, islandId, name, reward)
};

struct cf_island_building {
  int id = 0;
  int islandId = 0;
  int buildingId = 0;
  int pos = 0;  // its position mark on the island
  int maxLv = 0;
  std::string upgradeCosts;  // one for each level
  int maxDamageLv = 0;
  std::string recoverCosts;  // one for each damage level
  JSON_FIELDS(id, islandId, buildingId, pos, maxLv, upgradeCosts, maxDamageLv, recoverCosts)
};

// The coins that a raid on an island of this number wins.
struct cf_island_rewardAttack {
  int id = 0;
  int islandId = 0;
  std::string attackCoinRange;   // when it damages a building
  std::string defenseCoinRange;  // when a shield blocks it
  JSON_FIELDS(id, islandId, attackCoinRange, defenseCoinRange)
};

// The pattern of a computer-run neighbour.
struct cf_island_robotBuilding {
  int id = 0;
  std::string coinRange;
  int shieldCount = 0;
  std::string buildingsNormal;  // buildings with their levels
  std::string buildingsDamage;  // buildings with their damage levels
  JSON_FIELDS(id, coinRange, shieldCount, buildingsNormal, buildingsDamage)
};

struct cf_island_robotNames {
  int id = 0;
  std::string name;
  JSON_FIELDS(id, name)
};

// The slot machine reads its own constants, not these.
struct cf_homeland_const {
  int id = 0;
  int slotCellCount = 0;
  int slotDefaultCount = 0;
  int slotCoolDown = 0;
  int slotRecoverCount = 0;
  float testFloat = 0;
  std::string testString;
  JSON_FIELDS(id, slotCellCount, slotDefaultCount, slotCoolDown, slotRecoverCount, testFloat, testString)
};

}  // namespace popcove
