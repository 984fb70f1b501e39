#pragma once

#include "engine/scene/object.h"
#include "map/levels/map_model.h"

namespace popcove {

class MapNode;

// The root of a page template. It fills the slots below its children "levelNodes", "elementNodes" and "boxNodes", and
// lies under clouds until the head has reached one of its levels.
class MapPage final : public Component {
 public:
  // Hears of the node on which the head is to stand.
  using SelectCall = Callback<MapPage&, MapNode&>;

  static constexpr char kHeadName[] = "Head";

  void Init(const MapModel& page, SelectCall select);
  // Shows another page of the same template.
  void Refresh(const MapModel& page);
  void SetClouds(bool show);
  // The next free slot for a gift box, or null.
  Object* GetBoxTransform();
  void ShowHead(MapNode& node) { selectCall(*this, node); }
  void OnMaxLevelChangeMove(int level);

  float heigh = 0;

 private:
  void Start() override;
  void Fill(const MapModel& page);
  void CreateNode();
  int SlotStep() const { return model.isReverseOrder ? 1 : -1; }

  MapModel model;
  Ref<Object> CloudsObj;
  Ref<Object> nodes;
  Ref<Object> elementNodes;
  Ref<Object> giftBoxNodes;
  std::vector<Ref<MapNode>> mapNodes;
  int boxIndex = 0;
  SelectCall selectCall;
};

}  // namespace popcove
