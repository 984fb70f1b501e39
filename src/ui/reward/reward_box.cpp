/*
 * Runs the reward box and its small icon. The box plays its opening animation in three parts,
 * hands the rewards to the callback from init and adds a burst when they include gold. The icon
 * loads a closed and an opened picture for its box type and shows one of the two.
 */
#include "ui/reward/reward_box.h"

#include "core/media/sound_base.h"
#include "data/config/feature_tables.h"
#include "engine/anim/rig.h"
#include "engine/draw/image.h"
#include "engine/particles/particle_system.h"
#include "engine/widgets/button.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr float kGoldBurstDelay = 0.3f;

}  // namespace

RewardBox& RewardBox::init(RewardBoxType boxType, bool clickable, RewardMap rewards, OpenCall onOpen) {
  if (boxType == RewardBoxType::boxSilver) boxAnim->Skin("sliver");
  if (boxType == RewardBoxType::boxGold) boxAnim->Skin("gold");
  if (boxType == RewardBoxType::boxPurple) boxAnim->Skin("purple");
  items = std::move(rewards);
  openCall = std::move(onOpen);
  setCanClick(clickable);
  return *this;
}

void RewardBox::Start() {
  openBtn = Get<Button>();
  openBtn->onClick.Add({this, &RewardBox::open});
  // init can come before openBtn is known; setCanClick then only stores the flag, and it reaches
  // the button here.
  setCanClick(canClick);
}

void RewardBox::setCanClick(bool clickable) {
  canClick = clickable;
  if (openBtn) openBtn->Interactable(canClick);
}

void RewardBox::open() {
  if (!canClick) return;
  boxAnim->Play("open_1", {this, &RewardBox::OnLidOff});
  boxAnim->Queue("open_2");
  boxAnim->QueueLoop("open_3");
  setCanClick(false);
  isOpended = true;
  // Called as the animation begins, not when it ends. The box is already unclickable, so opening
  // it again from the callback does nothing.
  openCall(*this, items);
}

void RewardBox::OnLidOff() {
  if (items.Contains(MyItemType::Gold)) After(kGoldBurstDelay, {this, &RewardBox::BurstGold});
}

void RewardBox::BurstGold() {
  goldEff->Play();
  SoundBase::Play(&SoundBase::goldMore);
}

RewardBoxIcon& RewardBoxIcon::create(const cf_rewardBox& row) {
  RewardBoxIcon& icon = *Instantiate<RewardBoxIcon>(GUIManager::Load("RewardBoxIcon"));
  icon.cfg = &row;
  return icon;
}

void RewardBoxIcon::Start() {
  if (!cfg) return;
  std::string path = "RewardBoxIcon/" + NameOf(static_cast<RewardBoxType>(cfg->rewardBoxType));
  on->Picture(path + "On");
  off->Picture(path + "Off");
  on->NativeSize();
  off->NativeSize();
  ShowOpened(false);
}

Routine RewardBoxIcon::OpenAtEndOfFrame() {
  // Start ends with ShowOpened(false), so an opening shown before Start had run would be undone.
  co_await EndOfFrame();
  ShowOpened(true);
}

void RewardBoxIcon::ShowOpened(bool opened) {
  on->Active(!opened);
  off->Active(opened);
}

}  // namespace popcove
