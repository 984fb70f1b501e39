#pragma once

#include <optional>

#include "map/levels/map_global.h"

namespace popcove {

// One page as the map shows it.
struct MapModel {
  using Nodes = std::vector<cf_mapNodeInfo>;

  // The pages up to the one after the best level's; highest first with `isReverseOrder`. None when the level has no
  // node. Also notes in the Level record whether the head has to cross to another page.
  static std::optional<std::vector<MapModel>> CreateList(const Nodes& data, int maxLevel, bool isReverseOrder);
  static std::optional<MapModel> CreateMapModelByPageId(const Nodes& data, int pageId, bool isReverseOrder);

  int pageId = 0;
  bool isReverseOrder = false;
  cf_map levelMap;
  Nodes mapNodeInfos;
};

}  // namespace popcove
