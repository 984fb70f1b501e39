// The row of costumes or launchers to choose from.
#pragma once

#include "engine/widgets/recycling_list.h"
#include "ui/avatar/avatar.h"

namespace popcove {

class Image;
class Toggle;
class ToggleGroup;

using EquipChooseScrollModel = Avatar::Item;

// A cell, named after its item's id: a toggle with the children "icon", "lock" and "select".
class EquipChooseScrollVH final : public ListCell {
 public:
  // The list index of the chosen item, which is the one being looked at and not always the one in use.
  static inline int chooseIndex = 0;
  static inline Event<const EquipChooseScrollModel&> OnChanged;

  void UpdateViews(const EquipChooseScrollModel& item);
  // Shows the marker if this cell's item is the one in use.
  void Select();

 private:
  void OnCreate() override;
  void OnTgChanged(bool on);

  EquipChooseScrollModel model;
  Ref<Image> icon;
  Ref<Object> lockObj;
  Ref<Object> selectObj;
  Ref<Toggle> tg;
};

class EquipChooseScroll final : public RecyclingList {
 public:
  static constexpr float kClothCellSize = 132;
  static constexpr float kLauncherCellSize = 272;

  // Chooses the item in use, or else the first.
  void init(std::vector<EquipChooseScrollModel> items, bool costumes);
  // After the item in use has changed.
  void MoveMarker();

  Template clothCell;
  Template launcherCell;
  Ref<ToggleGroup> tgg;

 private:
  ListCell* CreateCell(int index) override;
  void BindCell(ListCell& cell) override;

  std::vector<EquipChooseScrollModel> Data;
  bool isCloth = true;
};

}  // namespace popcove
