#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "homeland/config/homeland_tables.h"
#include "homeland/island/island_data.h"

namespace popcove {

class Button;
class Label;

// One building, on an island or as a preview: its model, its level, its damage and the button that attacks it.
class IslandBuilding final : public Component {
 public:
  // A preview, which is no island building, is half as large.
  static IslandBuilding* create(Object& pa, std::shared_ptr<Homeland::UserData> userData,
                                std::shared_ptr<IslandData> islandData, const IslandBuildingData& data,
                                const cf_island_building& cfg, IslandMode mode, bool isIslandBuilding,
                                IslandBuildingAnimState animState);

  void refresh(const IslandBuildingData& info, IslandBuildingAnimState animState);

  Ref<Button> attackBtn;
  Ref<Label> levelTxt;
  Ref<Label> damageLevelTxt;
  Ref<Object> buildingObj;  // the builders' dust, behind which the model changes
  Template finishedEffect;
  Template hitEffect;
  Template blockedEffect;

 private:
  void Start() override { refresh(data, animState); }

  void FinishWork();
  void setInfo();
  void ReplaceModel();
  void attackBtnClick();

  cf_island_building cfg;
  IslandBuildingData data;
  std::shared_ptr<Homeland::UserData> userData;
  std::shared_ptr<IslandData> islandData;
  IslandMode mode = IslandMode::Self;
  IslandBuildingAnimState animState = IslandBuildingAnimState::Normal;
  bool isAttacked = false;
  Ref<Object> model_;
};

// On the root of a building's model. Each damage level uncovers one more layer of ruin, and adds soot.
class BuildingDamage final : public Component {
 public:
  void Show(int levelDamage);

  Ref<Object> body;
  std::vector<Ref<Object>> layers;
};

}  // namespace popcove
