/*
 * Joins the map tables into page models, each with its template and its own nodes. CreateList
 * makes the set with which the map opens, and CreateMapModelByPageId makes a single page, both for
 * that list and for pages added later.
 */
#include "map/levels/map_model.h"

#include "core/scenes/global.h"
#include "data/records/db.h"
#include "engine/base/log.h"

namespace popcove {
namespace {

const cf_mapNodeInfo* FindLevel(const MapModel::Nodes& nodes, int level) {
  auto found = std::ranges::find_if(nodes, [level](const auto& node) { return IsLevelNode(node, level); });
  return found == nodes.end() ? nullptr : &*found;
}

void ReportMissingPage(int pageId) { Log::Error(" Can`t Find Map,Map id is {}", pageId); }

}  // namespace

std::optional<std::vector<MapModel>> MapModel::CreateList(const Nodes& data, int maxLevel, bool isReverseOrder) {
  const cf_mapNodeInfo* best = FindLevel(data, maxLevel);
  if (!best) {
    Log::Error("获取不到最大关卡节点信息, maxLevel = {}", maxLevel);
    return std::nullopt;
  }
  const cf_mapNodeInfo* head = FindLevel(data, DB::Level_->openLevelId);
  // openLevelId must be set before this runs. With the head on page 2 and the best level on page 3
  // the mark is set; a head level without a node counts as no change.
  DB::Level_->isPageChange = head && head->pageId != best->pageId;

  std::vector<MapModel> pages;
  // With the best level on page 3 of 10, pages 1 to 4 are made; on page 10 the list ends there.
  for (int id = 1; id <= std::min(best->pageId + 1, Global::nGameMaxPage); ++id) {
    if (auto page = CreateMapModelByPageId(data, id, isReverseOrder)) {
      pages.push_back(std::move(*page));
    } else {
      ReportMissingPage(id);
    }
  }
  if (isReverseOrder) std::ranges::reverse(pages);
  return pages;
}

std::optional<MapModel> MapModel::CreateMapModelByPageId(const Nodes& data, int pageId, bool isReverseOrder) {
  const MapGlobal& tables = MapGlobal::instance();
  const cf_mapPage* page = FindRow(tables.cf_MapPages, pageId);
  if (!page) return std::nullopt;
  const cf_map* levelMap = FindRow(tables.cf_Maps, page->mapId);
  if (!levelMap) {
    ReportMissingPage(pageId);
    return std::nullopt;
  }
  MapModel model{pageId, isReverseOrder, *levelMap, {}};
  // The nodes keep their table order, in which MapPage hands out its slots.
  for (const cf_mapNodeInfo& node : data) {
    if (node.pageId == pageId) model.mapNodeInfos.push_back(node);
  }
  return model;
}

}  // namespace popcove
