// The list of the raids that the player's island has suffered.
#pragma once

#include "engine/widgets/recycling_list.h"
#include "homeland/island/offline_defence.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Label;

// One entry. It has a picture for each kind of raid, named after it.
class IslandAttackLogScrollVH final : public ListCell {
 public:
  static std::string Describe(const IslandDefenseRecord& record);
  void Show(const IslandDefenseRecord& model);

 private:
  void OnCreate() override { getItems(); }
  void getItems();

  Ref<Label> descTxt;
};

class IslandAttackLogScroll final : public RecyclingList {
 public:
  void init(std::vector<IslandDefenseRecord> data);

  Template Cell;

 private:
  ListCell* CreateCell(int) override { return MakeCell<IslandAttackLogScrollVH>(Cell); }
  // A slow scroll is drawn at half the rate, to spare the battery; the rest of the game is drawn in full.
  void PaceDrawing(double);
  void OnDestroy() override;
  void BindCell(ListCell& cell) override { static_cast<IslandAttackLogScrollVH&>(cell).Show(Data[cell.Index()]); }

  std::vector<IslandDefenseRecord> Data;
};

class IslandAttackLog final : public BasePop {
 public:
  static void show();

  Ref<Button> closeBtn;
  Ref<IslandAttackLogScroll> scroll;
  Ref<Object> allQuiet;  // in place of an empty list

 private:
  void setup() override;
};

}  // namespace popcove
