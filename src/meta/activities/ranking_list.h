// The tournament's ranking as a list.
#pragma once

#include "engine/widgets/recycling_list.h"
#include "meta/activities/activity_data.h"

namespace popcove {

class Image;
class Label;

// One row.
class BubbleCollectScrollVH final : public ListCell {
 public:
  void Show(const BubbleCollectRankData& model, ItemColor target);

  Ref<Label> descTxt;  // the name
  Ref<Label> textRank;
  Ref<Label> textScore;
  Ref<Image> medal;
  Ref<Image> imageBox;
  Ref<Image> icon;
  Ref<Image> ImageHead;
  Ref<Object> ImageSelf;  // marks the player's row
};

class BubbleCollectScroll final : public RecyclingList {
 public:
  // `last` is for the result of the period before.
  void init(Ranking data, bool last);

  Template Cell;

 private:
  ListCell* CreateCell(int) override { return MakeCell<BubbleCollectScrollVH>(Cell); }
  void BindCell(ListCell& cell) override;

  Ranking Data;
  ItemColor target_ = ItemColor::NONE;
};

}  // namespace popcove
