#pragma once

#include "core/media/async_load_image.h"
#include "data/records/level.h"
#include "engine/anim/animator.h"
#include "engine/widgets/button.h"
#include "map/levels/map_global.h"

namespace popcove {

// The decoration beside a level. It colours in with the level's stars, and at three has gold and an emoji to claim.
class MapElementNode final : public Component {
 public:
  void Init(const cf_mapNodeInfo& node, const cf_mapElement& element, std::shared_ptr<LevelInfo> info);
  void Show(int stars, bool withEffect);
  void OnGetButtonClick();
  void Destroy() { Self().Destroy(); }

  Ref<AsyncLoadImage> imageBg;   // bare
  Ref<AsyncLoadImage> imageBg1;  // coloured
  Ref<AsyncLoadImage> imageBg2;  // coloured again, for flashes
  std::string effctePath = "Particles/build_Coloring";

 private:
  void Start() override { CreateImage(); }
  void Update() override;
  void OnDestroy() override;
  void CreateImage();
  void OnImageLoaded();
  Routine SetElementSpriteByStar(int stars, bool withEffect);
  void SetGetButtonState(bool on);
  void InitReceiveTime(bool on);
  void AnimatorPlay(std::string_view state, float startFraction = 0);

  bool IsRewardDue() const { return levelInfo->isGetRewards == 0 && mapnodeinfo.rewardId > 0; }
  bool IsEmojiDue() const { return levelInfo->isShowEmoji == 0 && mapnodeinfo.isShowEmoji > 0; }
  void PayReward();

  cf_mapNodeInfo mapnodeinfo;
  cf_mapElement mapElement;
  std::shared_ptr<LevelInfo> levelInfo;
  Ref<Button> getRewardButton;
  Ref<Object> effcteObj;
  bool isCreateImage = false;
  int loadImageCount = 0;
  bool isReciver = false;  // something waits to be claimed, and hints at it now and then
  float showReceiveTime = 0;
  float passTime = 0;
};

}  // namespace popcove
