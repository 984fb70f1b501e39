/*
 * Loads the four map tables and derives the page and level limits from them; Init has to run
 * first, because BestLevel and OpenLevel clamp the stored levels to those limits.
 */
#include "map/levels/map_global.h"

#include "core/scenes/global.h"
#include "core/util/table.h"
#include "data/records/db.h"
#include "engine/base/immortal.h"

namespace popcove {

bool IsLevelNode(const cf_mapNodeInfo& node, int level) {
  const auto type = static_cast<NodeTypeEnum>(node.nodeType);
  return node.nodeValue == level && type >= NodeTypeEnum::LevelNormal && type <= NodeTypeEnum::LevelSpecial;
}

MapGlobal& MapGlobal::instance() { return Immortal<MapGlobal>(); }

void MapGlobal::Init() {
  *this = {};
  LoadTable("Json/cf_map", cf_Maps);
  LoadTable("Json/cf_mapPage", cf_MapPages);
  LoadTable("Json/cf_mapNodeInfo", cf_MapNodeInfos);
  LoadTable("Json/cf_mapElement", cf_MapElements);
  // The last row gives the highest page, so the table must be in ascending order of id.
  Global::nGameMaxPage = cf_MapPages.empty() ? 0 : cf_MapPages.back().id;
  Global::nGameMaxLevel = static_cast<int>(cf_MapNodeInfos.size());
}

int MapGlobal::BestLevel() { return std::clamp(DB::Other_->MaxLevel(), 1, std::max(Global::nGameMaxLevel, 1)); }

int MapGlobal::OpenLevel() { return std::clamp(DB::Other_->OpenLevel(), 1, BestLevel()); }

}  // namespace popcove
