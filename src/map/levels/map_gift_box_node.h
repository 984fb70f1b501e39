#pragma once

#include "data/config/map_node_info.h"
#include "engine/draw/image.h"

namespace popcove {

// A gift beside a level, which pays by itself once the level is passed.
class MapGiftBoxNode final : public Component {
 public:
  void Init(const cf_mapNodeInfo& node) { mapnodeinfo = node; }
  void Show();
  void Destroy() { Self().Destroy(); }

  Ref<Image> boxImage;
  Sprite openSprite;
  Sprite closeSprite;

 private:
  void Start() override;
  void OnEnable() override;
  Routine ShowGetGift();
  void ShowLid();

  cf_mapNodeInfo mapnodeinfo;
  bool hasStarted_ = false;
};

}  // namespace popcove
