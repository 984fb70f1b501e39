#include "map/levels/map_element_node.h"

#include "core/scenes/global_master.h"
#include "data/config/reward_boxes.h"
#include "data/records/db.h"
#include "engine/app/time.h"
#include "engine/base/random.h"
#include "engine/scene/template.h"
#include "map/levels/map_life.h"
#include "map/levels/map_node.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/reward_item.h"
#include "ui/reward/show_get_item.h"

namespace popcove {
namespace {

constexpr float kColouringTime = 1.5f;
constexpr float kShortestHintGap = 2;
constexpr float kLongestHintGap = 4.5f;

constexpr float kIconLift = 40;
constexpr float kIconScale = 0.6f;
constexpr float kAmountScale = 0.8f;

}  // namespace

void MapElementNode::Init(const cf_mapNodeInfo& node, const cf_mapElement& element, std::shared_ptr<LevelInfo> info) {
  mapnodeinfo = node;
  mapElement = element;
  levelInfo = std::move(info);
  InitReceiveTime(false);
  // Its claim button is there from the start, shut until the stars open it: a guide's hand that comes before the
  // stars have grown finds this one, and does not give the decoration a button of its own with no claim behind it.
  SetGetButtonState(false);
}

// Their callbacks refer back to the decoration, which would keep it in memory for as long as the scene.
void MapElementNode::OnDestroy() {
  imageBg = imageBg1 = imageBg2 = nullptr;
  getRewardButton = nullptr;
}

void MapElementNode::CreateImage() {
  if (std::exchange(isCreateImage, true)) return;
  for (const auto& [image, suffix] : {std::pair{imageBg, "_a"}, {imageBg1, "_c"}, {imageBg2, "_c"}}) {
    ++loadImageCount;
    image->complateCall = {this, &MapElementNode::OnImageLoaded};
    image->Load(mapElement.loadPath + suffix);
  }
}

// Pictures that arrive while the page is out of view count too: it may come back without being filled again.
void MapElementNode::OnImageLoaded() {
  if (--loadImageCount > 0) return;
  for (const auto& image : {imageBg, imageBg1, imageBg2}) image->image().NativeSize();
  for (const auto& coloured : {imageBg1, imageBg2}) {
    Object& object = coloured->Self();
    object.Pivot({0.5f, 0});
    object.LocalPosition({0, -object.Size().y / 2});
  }
}

void MapElementNode::Show(int stars, bool withEffect) {
  CreateImage();
  Active(true);
  StartRoutine(SetElementSpriteByStar(stars, withEffect));
}

Routine MapElementNode::SetElementSpriteByStar(int stars, bool withEffect) {
  if (withEffect && !effcteObj) effcteObj = Instantiate(Template(effctePath), &Self());
  if (effcteObj) effcteObj->Active(withEffect);
  SetGetButtonState(false);

  if (stars == 1) AnimatorPlay("one");
  if (stars == 2) AnimatorPlay("two");
  if (stars == MapNode::kAllStars) {
    AnimatorPlay("three", withEffect ? 0 : 1);
    if (IsRewardDue() || IsEmojiDue()) {
      SetGetButtonState(true);
      co_await Seconds(kColouringTime);
      // The player may have been quicker than the first hint.
      InitReceiveTime(IsRewardDue() || IsEmojiDue());
      showReceiveTime = 0;
    }
  }
  if (!effcteObj) co_return;
  co_await Seconds(kColouringTime);
  effcteObj->Active(false);
}

void MapElementNode::Update() {
  if (!isReciver) return;
  passTime += Time::Delta();
  if (passTime <= showReceiveTime) return;
  AnimatorPlay("receive");
  InitReceiveTime(true);
}

void MapElementNode::OnGetButtonClick() {
  AnimatorPlay("coin");
  const bool paysReward = IsRewardDue();
  const bool showsEmoji = IsEmojiDue();
  if (paysReward) {
    PayReward();
    levelInfo->isGetRewards = 1;
  }
  if (showsEmoji) {
    EmojiShow::Show(Self(), mapnodeinfo.isShowEmoji);
    levelInfo->isShowEmoji = 1;
  }
  DB::Level_->SetLevelInfo(mapnodeinfo.nodeValue, levelInfo);
  SetGetButtonState(false);
  InitReceiveTime(false);

  const char* type = paysReward ? (showsEmoji ? "All" : "Glod") : (showsEmoji ? "emoji" : "");
  GlobalMaster::LogEventTrack(
      "Map_Elements",
      {{"LevelId", std::to_string(mapnodeinfo.nodeValue)}, {"Type", type}, {"IsNew", GlobalMaster::IsNew()}});
}

void MapElementNode::PayReward() {
  const cf_rewardBox* cfg = RewardBoxDataManager::getCfg(mapnodeinfo.rewardId);
  if (!cfg) return;
  const RewardMap rewards = RewardBoxDataManager::getRewards(cfg);
  if (!rewards.Contains(MyItemType::Gold)) return;

  RewardItem& icon = RewardItem::create(Self(), MyItemType::Gold, rewards.Get(MyItemType::Gold));
  icon.Self().LocalPosition({0, kIconLift});
  icon.SetItemScale(kIconScale, kAmountScale, false);
  GUIManager::addPop<ShowGetItem>().showOneItem(rewards, icon, "elementClick");
}

void MapElementNode::SetGetButtonState(bool on) {
  if (!getRewardButton) {
    getRewardButton = Self().Add<Button>();
    getRewardButton->onClick.Add({this, &MapElementNode::OnGetButtonClick});
  }
  getRewardButton->Enabled(on);
}

void MapElementNode::InitReceiveTime(bool on) {
  isReciver = on;
  passTime = 0;
  showReceiveTime = Random::Cosmetic().Between(kShortestHintGap, kLongestHintGap);
}

void MapElementNode::AnimatorPlay(std::string_view state, float startFraction) {
  if (auto* animator = Get<Animator>()) animator->Play(state, startFraction);
}

}  // namespace popcove
