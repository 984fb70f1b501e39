#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "homeland/config/homeland_tables.h"
#include "homeland/island/island_data.h"

namespace popcove {

class IslandBuilding;

// One island with what stands on it, from the template "Prefabs/Island" and its number.
//
// The template's child "pos" has a place "p1", "p2"... for each position mark, each with "building", "buildBtn" and
// "repairBtn". The children of "stealPos" are where holes can be.
class Island final : public Component {
 public:
  static Island* create(Object& pa, std::shared_ptr<Homeland::UserData> userData,
                        std::shared_ptr<IslandData> islandData, IslandMode _mode);

 private:
  void Start() override;

  Object* FindPlace(const cf_island_building& cfg) const;
  IslandBuilding* createOneBuilding(const IslandBuildingData& info, IslandBuildingAnimState animState);
  // Answers whether there are holes now.
  bool addBuildHole();
  bool HasTarget() const;
  void setPosButtons();
  void ShowOffer(Object& place, const cf_island_building& cfg);
  void onChangeBuildingInfo(int buildingId, IslandBuildingData info, IslandBuildingAnimState animState);

  Ref<Object> posTrans;
  Ref<Object> stealPosTrans;
  IslandMode mode = IslandMode::Self;
  std::shared_ptr<Homeland::UserData> userData;
  std::shared_ptr<IslandData> islandData;
  OrderedMap<int, Ref<IslandBuilding>> buildings;
};

}  // namespace popcove
