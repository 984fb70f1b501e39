// The grid of heads to choose from.
#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/widgets/recycling_list.h"
#include "ui/avatar/avatar.h"

namespace popcove {

class Toggle;
class ToggleGroup;

// One row.
struct HeadChooseScrollModel {
  static constexpr int kHeadsInARow = 3;

  // The owned heads come first.
  static std::vector<HeadChooseScrollModel> createDatas();

  std::vector<Avatar::Item> infos;
};

// A row of toggles "item0" to "item2", each with the children "icon", "lock" and "select".
class HeadChooseScrollVH final : public ListCell {
 public:
  // The tint of a head that is not owned.
  static constexpr Color noColor{0.3f, 0.3f, 0.3f, 1};

  void getItems(ToggleGroup& group);
  void UpdateViews(const HeadChooseScrollModel& row);

 private:
  void Choose(int slot) const;

  HeadChooseScrollModel model;
  std::array<Ref<Toggle>, HeadChooseScrollModel::kHeadsInARow> items;
};

class HeadChooseScroll final : public RecyclingList {
 public:
  void init(std::vector<HeadChooseScrollModel> rows);

  Template cell;
  Ref<ToggleGroup> tgg;

 private:
  ListCell* CreateCell(int index) override;
  void BindCell(ListCell& row) override;

  std::vector<HeadChooseScrollModel> Data;
};

}  // namespace popcove
