// The tables that lay the levels out on the map's pages.
#pragma once

#include <string>
#include <vector>

#include "data/config/map_node_info.h"

namespace popcove {

// A page template.
struct cf_map {
  int id = 0;
  std::string loadPath;  // below "Prefabs/"
  JSON_FIELDS(id, loadPath)
};

struct cf_mapPage {
  int id = 0;  // page 1 is where the road begins
  int mapId = 0;
  JSON_FIELDS(id, mapId)
};

// A decoration. Its pictures are the path with "_a" (bare) and "_c" (coloured).
struct cf_mapElement {
  int id = 0;
  std::string loadPath;
  JSON_FIELDS(id, loadPath)
};

// Other types of node are no levels.
bool IsLevelNode(const cf_mapNodeInfo& node, int level);

class MapGlobal {
 public:
  static MapGlobal& instance();

  // Reads the tables, and from them Global::nGameMaxPage and Global::nGameMaxLevel.
  void Init();

  // The player's levels as the map shows them: a stored one that lies off the road is moved to its nearest end.
  static int BestLevel();
  static int OpenLevel();

  std::vector<cf_map> cf_Maps;
  std::vector<cf_mapPage> cf_MapPages;
  std::vector<cf_mapNodeInfo> cf_MapNodeInfos;
  std::vector<cf_mapElement> cf_MapElements;
};

// The first row with that id, or null.
template <class Row>
const Row* FindRow(const std::vector<Row>& table, int id) {
  auto found = std::ranges::find(table, id, &Row::id);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace popcove
