#pragma once

#include "engine/widgets/recycling_list.h"
#include "map/levels/map_event.h"
#include "map/levels/map_page.h"

namespace popcove {

struct MapParams {
  Template Cell;
};

// The map's pages as a scrolling list, with the head marker on them. It keeps the player short of the road's far end,
// and sends the side buttons away while the map moves. Position 1 is the top.
class MapScroll final : public RecyclingList {
 public:
  void init(std::vector<MapModel> pages, int level);
  void ScrollToLevel(int level, bool smooth);
  void ResetTop();
  void AddNextPage(MapModel page, int level);
  int GetNextPageId(bool isReverseOrder) const;
  // Places the head on the node, or walks it there when the best level has just risen.
  void ShowHead(MapPage& page, MapNode& node);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  MapParams params;
  MapEvent* mapEvent = &MapEvent::Shared();
  Ref<Object> headObj;  // starts hidden; the picture is its child "Image/Image"
  float moveCanShowSpeed = 30;
  float topCloudHight = 850;  // kept out of reach at the top
  float pageHight = 1280;
  double topY = 1;  // the highest position within reach

 private:
  void Start() override;
  void OnDestroy() override;
  ListCell* CreateCell(int index) override;
  void BindCell(ListCell& cell) override;
  bool CanReuse(const ListCell& cell, int index) const override;
  float CellSize(const ListCell& cell) const override;
  void DropHiddenPages();

  void CheckPosition(double position);
  void CheckCanShow(double position);
  void ShowEndNotice();
  void SetMapEvent(bool show, float delay);
  Routine SelectLevel(Ref<MapPage> page, Ref<MapNode> node);
  void headRefresh(const Json& = {});

  std::vector<MapModel> Data;
  bool startFlag = false;
  bool isShow = true;  // what the side buttons were last asked to be
  bool raiseWaiting = false;
  bool isGameEnd = false;
  bool movedByPlayer_ = false;
};

}  // namespace popcove
