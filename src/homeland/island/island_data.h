// What a homeland consists of, the player's as well as a neighbour's.
#pragma once

#include <string>
#include <vector>

#include "core/types/items.h"
#include "engine/base/event.h"
#include "engine/base/record.h"

namespace popcove {

using IslandItems = OrderedMap<ItemType, int>;

// Whose island is shown: the player's own, or a neighbour's during a raid.
enum class IslandMode { Self, Attack, Steal };
ENUM_NAMES(IslandMode, Self, Attack, Steal)

enum class IslandBuildingState { Normal = 1, Damage = 2 };
ENUM_NAMES(IslandBuildingState, Normal, Damage)

// What a building plays after a change.
enum class IslandBuildingAnimState { Normal, Upgrade, Damaging };

namespace Homeland {

struct UserData {
  // False, with nothing changed, when the count would fall below 0. For the player, `notifyGame` passes the change on
  // to the inventory.
  bool changeItem(ItemType tp, int value, bool notifyGame);
  int getItem(ItemType tp) const { return items.Get(tp); }

  std::string name = "self";
  IslandItems items;
  JSON_FIELDS(name, items)

  // The kind, its new count, the change and `notifyGame`.
  Event<ItemType, int, int, bool> onChangeItem;
};

}  // namespace Homeland

struct IslandBuildingData {
  bool IsDamaged() const { return state == IslandBuildingState::Damage; }

  int id = 0;
  int level = 0;
  int levelDamage = 0;
  IslandBuildingState state = IslandBuildingState::Normal;
  JSON_FIELDS(id, level, levelDamage, state)
};

struct IslandData {
  explicit IslandData(int number = 0) : islandId(number) {}

  // Null when it has not been built.
  const IslandBuildingData* findBuildingData(int buildingId) const;
  // `level` is the building's level for Normal and its damage level for Damage. A building that is not there yet is
  // added whole, at level 1.
  void setBuildingDataState(int buildingId, IslandBuildingState state, int level);
  bool CanBeDamaged(const IslandBuildingData& building) const;
  void canAttackedBuildings(std::vector<IslandBuildingData>& rs) const;

  std::vector<IslandBuildingData> buildingDatas;  // in the order they were built
  int islandId;
  std::string playerName = "self";
  JSON_FIELDS(buildingDatas, islandId, playerName)

  Event<int, IslandBuildingData, IslandBuildingAnimState> onChangeBuildingInfo;
};

}  // namespace popcove
