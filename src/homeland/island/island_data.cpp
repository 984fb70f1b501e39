/*
 * Changes the item counts and buildings of a homeland, raising an event after each accepted change
 * so that listeners find the new value already stored.
 */
#include "homeland/island/island_data.h"

#include "core/util/saturate.h"
#include "homeland/island/island_rules.h"

namespace popcove {

bool Homeland::UserData::changeItem(ItemType tp, int value, bool notifyGame) {
  const int count = SaturatedSum(getItem(tp), value);
  // With 2 in stock, -2 is accepted and leaves 0, while -3 is refused and raises no event.
  if (count < 0) return false;
  items[tp] = count;
  onChangeItem.Raise(tp, count, value, notifyGame);
  return true;
}

const IslandBuildingData* IslandData::findBuildingData(int buildingId) const {
  auto found = std::ranges::find(buildingDatas, buildingId, &IslandBuildingData::id);
  return found == buildingDatas.end() ? nullptr : &*found;
}

void IslandData::setBuildingDataState(int buildingId, IslandBuildingState state, int level) {
  auto building = std::ranges::find(buildingDatas, buildingId, &IslandBuildingData::id);
  if (building == buildingDatas.end()) {
    // Inserting can invalidate iterators, so the returned one is kept for the event below. The
    // state and level passed in are ignored here.
    building = buildingDatas.insert(building, {.id = buildingId, .level = 1});
  } else if (state == IslandBuildingState::Normal) {
    *building = {.id = buildingId, .level = level};
  } else {
    // Damage keeps the building's own level, whereas Normal replaces the whole record and so
    // resets levelDamage to 0.
    building->state = state;
    building->levelDamage = level;
  }
  using enum IslandBuildingAnimState;
  onChangeBuildingInfo.Raise(buildingId, *building, building->IsDamaged() ? Damaging : Upgrade);
}

bool IslandData::CanBeDamaged(const IslandBuildingData& building) const {
  return !building.IsDamaged() ||
         building.levelDamage < DataManagerIsland::getBuildingMaxLevel(islandId, building.id, building.state);
}

// Appends to `rs` without clearing it.
void IslandData::canAttackedBuildings(std::vector<IslandBuildingData>& rs) const {
  for (const IslandBuildingData& building : buildingDatas) {
    if (CanBeDamaged(building)) rs.push_back(building);
  }
}

}  // namespace popcove
