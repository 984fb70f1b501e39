// The popups of building up an island.
#pragma once

#include <memory>

#include "homeland/island/island_rules.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Label;

// Shows a building before and after, and sells its building, upgrade or repair.
class IslandBuildingUpgrade final : public BasePop {
 public:
  static void show(std::shared_ptr<IslandData> islandData, const cf_island_building& cfg);

  Ref<Button> closeBtn;
  Ref<Button> buildBtn;
  Ref<Button> repairBtn;
  Ref<Object> p1;  // before
  Ref<Object> p2;  // after
  Ref<Object> ArrowObj;
  Ref<Label> title;
  Ref<Label> buildText;  // says what the build button does, as the title does
  Ref<Label> priceTxt;
  std::vector<Ref<Button>> starBtns;

 private:
  bool popJudge() override;
  void setup() override;
  void refresh();
  void ShowPreview(Object& place, const IslandBuildingData& building) const;
  void Buy();

  std::shared_ptr<IslandData> islandData;
  cf_island_building cfg;
  BuildingOffer offer_;
};

// Celebrates a completed island, whose reward has been paid already, and leads on to the next.
class PopIslandUpgrade final : public BasePop {
 public:
  // With the new island.
  static void show(std::shared_ptr<IslandData> islandData);

  Ref<Label> tip;
  Ref<Label> reward;
  Ref<Button> okBtn;

 private:
  bool popJudge() override { return islandData != nullptr; }
  void setup() override;
  void performClose() override;

  std::shared_ptr<IslandData> islandData;
};

}  // namespace popcove
