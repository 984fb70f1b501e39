#pragma once

#include "engine/draw/picture_load.h"
#include "engine/widgets/recycling_list.h"
#include "map/levels/map_page.h"

namespace popcove {

// A cell of the map's scroll. It keeps its page object for life, so it can only show pages of that template.
class MapViewsHolder final : public ListCell {
 public:
  void UpdateViews(const MapModel& page);
  bool CanPresentModelType(const MapModel& page) const { return page.levelMap.id == model.levelMap.id; }
  float getHeight() const { return height; }

  // Keeps the ground pictures of these pages in memory while the cell is in view. A template's ground is the sprite of
  // the template's own path, up to any "-" that marks a variation.
  void HoldGrounds(const std::vector<const MapModel*>& pages);

  MapPage::SelectCall selectCall;

 private:
  void OnDisable() override { grounds_.clear(); }
  void getItems();
  void Refresh();

  MapModel model;
  bool isInit = false;
  Ref<MapPage> mapPage;
  float height = 0;
  std::vector<PictureLoad> grounds_;
};

}  // namespace popcove
