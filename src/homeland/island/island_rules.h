#pragma once

#include <array>
#include <memory>

#include "homeland/config/homeland_tables.h"
#include "homeland/island/island_data.h"

namespace popcove {

// The next thing that can be bought for a building.
struct BuildingOffer {
  enum class Kind { None, Build, Upgrade, Repair };

  // The price has to be below the coins held, not equal to them.
  bool IsOpenTo(const Homeland::UserData& user) const {
    return kind != Kind::None && price < user.getItem(ItemType::Coin);
  }

  Kind kind = Kind::None;
  int price = 0;
  IslandBuildingData result;
};

// The island's rule book: buildings, prices, what raids pay and what neighbours look like.
// A missing row is logged, and answered with null, nothing or 0.
class DataManagerIsland {
 public:
  using Buildings = OrderedMap<int, cf_island_building>;  // by building, in table order
  static constexpr int kHoleCount = 4;

  static const OrderedMap<int, Buildings>& cfgAllIslandBuilding();
  static const cf_hmld_island* getIslandCfg(int islandId);
  static const Buildings* getIslandBuildings(int islandId);
  static const cf_island_building* getBuildingCfg(int islandId, int buildingId);
  // Those that stand from the start, because their first level is free.
  static std::vector<int> getIslandDefaultBuildings(int islandId);
  static int getBuildingMaxLevel(int islandId, int buildingId, IslandBuildingState state);
  // The number of the last island.
  static int islandMax();

  static std::vector<int> getBuildingCostArr(const cf_island_building& cfg, IslandBuildingState state);
  // Of the step up from that level, 0 being the empty plot; or of the repair from that damage level.
  static int getBuildingCost(const cf_island_building& cfg, IslandBuildingState state, int level);
  static BuildingOffer OfferFor(const IslandData& island, const cf_island_building& cfg);
  // False, with nothing changed, when the user cannot pay.
  static bool TakeOffer(const BuildingOffer& offer, Homeland::UserData& user, IslandData& island);

  // `isDefense`: a shield stopped the attack.
  static int getAttackReward(int islandId, bool isDefense);
  static std::array<IslandItems, kHoleCount> getBuildHoleReward(int coin);
  // A neighbour about as far on as the player. Null when the tables have none.
  static std::shared_ptr<IslandData> getRobotIslandData(std::shared_ptr<Homeland::UserData>& userData);
  static std::string RandomNeighbourName();

  // From `min` up to but excluding `max`.
  static int Range(int min, int max);
};

}  // namespace popcove
