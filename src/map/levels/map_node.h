#pragma once

#include "data/config/map_node_info.h"
#include "data/records/level.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"

namespace popcove {

class MapElementNode;
class MapGiftBoxNode;
class MapPage;

// A level on the map: a button whose number, stars and lock follow the player's progress.
class MapNode final : public IMapNode {
 public:
  static constexpr int kAllStars = 3;

  // Makes a node with its decoration and its gift box. Null when its type has no template; it does without the others.
  // `select` hears when the head is to stand on it.
  static MapNode* Init(MapPage& page, const cf_mapNodeInfo& info, Object& levelSlot, Object& elementSlot,
                       Callback<MapNode&> select);

  void Show() override;
  void OpenStarPanel(bool isAuto) override;
  void Destroy();
  int LevelId() const { return mapNodeInfo.nodeValue; }

  Ref<Label> levelText;
  Ref<Image> bgImage;
  Ref<Button> clickButton;
  Ref<Object> lockImageObj;
  Ref<Object> starsObj;
  std::vector<Ref<Object>> lstStars;  // each has an image, and a glow as its first child
  Sprite lockBg;                      // not yet passed
  Sprite notFullBg;
  Sprite fullStarBg;
  Ref<Image> bossImage;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void AddGiftBox(MapPage& page);
  void AddElement(Object& slot);
  bool Is(NodeTypeEnum type) const { return mapNodeInfo.nodeType == static_cast<int>(type); }

  void ShowStarsInit();
  Routine ShowStars();
  void ShowBgWithStart(int stars);
  void OnClickButtonCall();

  cf_mapNodeInfo mapNodeInfo;
  std::shared_ptr<LevelInfo> levelInfo;
  Ref<MapElementNode> mapElementNode;
  Ref<MapGiftBoxNode> mapGiftBoxNode;
  Callback<MapNode&> OnSelect;
  bool isLock = true;
  bool hasStarted_ = false;
};

}  // namespace popcove
