// The photo album: the list of relics, one relic's photos, and a single photo.
#pragma once

#include <vector>

#include "engine/widgets/recycling_list.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Image;
class Label;
struct cf_ancient;

// Shows ids two to a row, in the children "item0" and "item1" of the row's template. Both are buttons.
class AncientPairScroll : public RecyclingList {
 public:
  void init(std::vector<int> ids);

  Template cell;

 private:
  static constexpr int kPerRow = 2;

  virtual void Fill(Object& item, int id) = 0;
  virtual void OnTap(Object& item, int id) = 0;

  ListCell* CreateCell(int) override { return MakeCell<ListCell>(cell); }
  void BindCell(ListCell& row) override;

  std::vector<int> ids_;
};

// Of relics.
class AncientAlbumScroll final : public AncientPairScroll {
  void Fill(Object& item, int ancientId) override;
  void OnTap(Object& item, int ancientId) override;
};

// Of one relic's photos.
class AncientAlbumDetailScroll final : public AncientPairScroll {
 public:
  int ancientId = 0;

 private:
  void Fill(Object& item, int photoId) override;
  void OnTap(Object& item, int photoId) override;
};

class AncientAlbum final : public BasePop {
 public:
  Ref<Button> closeBtn;
  Ref<AncientAlbumScroll> scroll;

 private:
  void setup() override;
};

class AncientAlbumDetail final : public BasePop {
 public:
  void show(const cf_ancient& relic) { cfg = &relic; }

  Ref<Label> nameTxt;
  Ref<Button> closeBtn;
  Ref<AncientAlbumDetailScroll> scroll;

 private:
  bool popJudge() override { return cfg != nullptr; }
  void setup() override;

  const cf_ancient* cfg = nullptr;
};

class AncientPhotoDetail final : public BasePop {
 public:
  void show(int id) { photoId = id; }

  Ref<Button> closeBtn;
  Ref<Image> icon;

 private:
  void setup() override;

  int photoId = 0;
};

}  // namespace popcove
