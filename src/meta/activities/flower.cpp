/*
 * Draws the flower and its gauge from the saved progress, and on the win panel plays one step of
 * growth and pays a milestone that this step reaches. init must run before setGrow, as it settles
 * the progress, the milestone and whether a reward is due. From setGrow, control passes through
 * OnGrown and, with a reward, ShowReward and OnRewardClosed, and ends in the caller's callback.
 */
#include "meta/activities/flower.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "data/config/reward_boxes.h"
#include "engine/anim/rig.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "meta/activities/activity_store.h"
#include "meta/activities/countdown.h"
#include "ui/guide/tutorial_panel.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/reward_box.h"
#include "ui/reward/show_get_item.h"

namespace popcove {
namespace {

constexpr std::array<std::string_view, 7> flowerName{
    "RedRose", "RedRose", "YellowCarnationFlower", "RedTulips", "BlueRose", "BlackTulips", "VioletRose"};
constexpr float kGrowTime = 1;
constexpr float kBloomTime = 0.7f;

// The gauge
constexpr float kLowestMarkY = -66;
constexpr float kLowestTickY = -98;
// 20 steps of 10.6 make the 212 of ProHeight, so the tick keeps pace with the marks when the top
// milestone is at 20.
constexpr float kTickStep = 10.6f;
constexpr float kBulbFill = 0.19f;
constexpr float dPro = 0.69f;

ActivityFlowerData& Flower() { return DBActivity::ins().flower; }

}  // namespace

std::string_view FlowerCom::SkinOf(int flowerKind) {
  // Kinds 1 to 6 have their own entry; any other number takes the first.
  return flowerName[flowerKind > 0 && flowerKind < std::ssize(flowerName) ? flowerKind : 0];
}

void FlowerCom::ShowTip() { GUIManager::addPopByName<TutorialPanel>("Prefabs/Tutorial/TutorialPanel_Flower"); }

void FlowerCom::Start() {
  // A copy that only shows draws itself here, while the win panel's copy waits for its owner to
  // call init.
  if (isShowTip) return init();
  descBtn->onClick.Add(ShowTip);
}

void FlowerCom::OnDestroy() {
  // The object can go before ShowReward has run, and the reward must not go with it.
  if (hasReward) Flower().GrantOwedReward();
}

void FlowerCom::init(bool grewOnThisWin) {
  ActivityFlowerData& data = Flower();
  if (!data.isOpen) return Active(false);
  listFlowerReward = data.Milestones();
  addProgressFlag = !isShowTip && grewOnThisWin;
  progress_ = data.Progress();
  maxProgress = static_cast<float>(listFlowerReward.front().progress);

  cfg = ActivityFlowerData::Reached(listFlowerReward, progress_);
  // Only landing exactly on a milestone pays: with one at 5, the win from 4 to 5 does, while at 6
  // the highest reached is still 5 and no longer matches.
  hasReward = addProgressFlag && progress_ == cfg.progress && cfg.rewardId > 0;

  flowerState->Skin(SkinOf(data.tarCfg->targetType));
  // With a reward due, the plant starts one stage back, so that OnGrown can play the new stage.
  ShowStage(std::max(1, hasReward ? cfg.state - 1 : cfg.state));
  setInfo();
}

void FlowerCom::setInfo() {
  if (!isShowTip) ActivityCountdown::Show(*timeTxt, Flower());
  for (const cf_act_flower& milestone : listFlowerReward) {
    if (milestone.rewardId > 0) AddMark(milestone);
  }
  // Starts one step back when setGrow is going to play that step.
  ShowProgress(static_cast<float>(addProgressFlag ? progress_ - 1 : progress_));
}

void FlowerCom::AddMark(const cf_act_flower& milestone) {
  Object& mark = *Instantiate(cell, &Self());
  // A milestone at 10 of 20 stands at 0.5 * 212 - 66 = 40.
  float height = static_cast<float>(milestone.progress) / maxProgress * ProHeight + kLowestMarkY;
  mark.AnchoredPosition({mark.AnchoredPosition().x, height});
  mark.FindChild("value")->Get<Label>()->Text(fmt::format("{}-", milestone.progress));

  // The win panel leaves out the boxes of milestones passed earlier; the copy that only shows has
  // them open.
  if (!isShowTip && milestone.progress < progress_) return;
  const cf_rewardBox* box = RewardBoxDataManager::getCfg(milestone.rewardId);
  if (!box) return;
  RewardBoxIcon& icon = RewardBoxIcon::create(*box);
  icon.Self().Parent(mark.FindChild("icon"), Keep::Local);
  icon.Self().LocalPosition({});
  if (milestone.progress > progress_) return;
  // This box stays shut until the reward display closes, and OnRewardClosed opens it.
  if (hasReward) {
    newRewardBoxIcon = icon;
  } else {
    icon.open();
  }
}

void FlowerCom::ShowProgress(float steps) {
  bool isFull = steps >= maxProgress;
  // At 10 of 20 steps the fill is 0.19 + 0.69 * 0.5 = 0.535. The formula gives no more than 0.88,
  // so a full gauge is set to 1 outright.
  pro->FillAmount(isFull ? 1 : kBulbFill + dPro * steps / maxProgress);
  proTick->AnchoredPosition({proTick->AnchoredPosition().x, kLowestTickY + (isFull ? ProHeight : steps * kTickStep)});
}

void FlowerCom::ShowStage(int stage) {
  std::string animation = fmt::format("flower0{}", stage);
  flowerState->Play(animation);
  flowerState->QueueLoop(animation + "-loop");
}

void FlowerCom::setGrow(Action endCall) {
  auto before = static_cast<float>(progress_ - 1);
  // Past the top the gauge is full already, and no reward can be pending, since no milestone lies
  // beyond maxProgress.
  if (!addProgressFlag || before >= maxProgress) return endCall();
  endCall_ = std::move(endCall);
  Tweens::Number(before, before + 1, kGrowTime, {this, &FlowerCom::ShowProgress})
      .OnComplete({this, &FlowerCom::OnGrown});
}

void FlowerCom::OnGrown() {
  if (hasReward) {
    ShowStage(cfg.state);
    After(kBloomTime, {this, &FlowerCom::ShowReward});
  } else {
    endCall_();
  }
  // The guide mark is cleared for each new period, so openCount is what limits this to the first.
  if (Flower().IsShowGuide() || Flower().openCount != 1) return;
  Flower().IsShowGuide(true);
  ShowTip();
}

void FlowerCom::ShowReward() {
  // From here on the display or the branch below settles the reward, so OnDestroy must not grant
  // it again.
  hasReward = false;
  const cf_rewardBox* box = RewardBoxDataManager::getCfg(cfg.rewardId);
  if (!box) {
    Flower().OnRewardGranted();
    return endCall_();
  }
  auto& display = GUIManager::addPop<ShowGetItem>({this, &FlowerCom::OnRewardClosed});
  display.onGranted = {&Flower(), &ActivityFlowerData::OnRewardGranted};
  display.ShowByCfg(box, ActivityFlowerData::kRewardSource, "ADOperationBox");
}

void FlowerCom::OnRewardClosed() {
  if (newRewardBoxIcon) newRewardBoxIcon->open();
  endCall_();
}

}  // namespace popcove
