/*
 * A list cell builds a page object from its model's template on the first update, then hands later
 * models to that same object. Since isInit is set before the load, a failed template is not tried
 * again, and later updates just log an error. Ground pictures are held separately, until the cell
 * is disabled.
 */
#include "map/levels/map_views_holder.h"

#include "engine/base/log.h"

namespace popcove {

void MapViewsHolder::UpdateViews(const MapModel& page) {
  model = page;
  if (isInit) {
    Refresh();
  } else {
    getItems();
  }
}

void MapViewsHolder::getItems() {
  isInit = true;
  const Template source("Prefabs/" + model.levelMap.loadPath);
  if (source.Exists()) mapPage = Instantiate<MapPage>(source, &Self());
  if (!mapPage) return Log::Error("mapPreObj not load : {}", model.levelMap.loadPath);

  height = mapPage->heigh;
  mapPage->Init(model, selectCall);
  for (Object* object : {&mapPage->Self(), &Self()}) object->Size({object->Size().x, height});
}

void MapViewsHolder::Refresh() {
  if (!mapPage) return Log::Error("Refresh error but mapObj is null");
  mapPage->Refresh(model);
}

void MapViewsHolder::HoldGrounds(const std::vector<const MapModel*>& pages) {
  // The new loads begin before the old ones end, so a picture that stays is not fetched again.
  std::vector<PictureLoad> grounds;
  for (const MapModel* page : pages) {
    const std::string& path = page->levelMap.loadPath;
    // A path "A-2" gives "A"; without a dash, find returns npos and the whole path is kept.
    const std::string ground = path.substr(0, path.find('-'));
    if (Sprite::Find(ground)) grounds.emplace_back(ground, nullptr);
  }
  grounds_ = std::move(grounds);
}

}  // namespace popcove
