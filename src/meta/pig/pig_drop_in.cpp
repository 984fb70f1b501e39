/*
 * Plays the pig's arrival at a win as one routine: the pig comes in, then the gold counts up while
 * the bar moves from the old balance to the new. Show only stores the three amounts and setup
 * starts the routine, which reads them after the entrance, so Show must be called before those two
 * seconds are over. PigOut is left to the caller.
 */
#include "meta/pig/pig_drop_in.h"

#include "core/media/sound_base.h"
#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "engine/anim/rig.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/tween/tween.h"
#include "ui/tween/tween_mgr.h"

namespace popcove {
namespace {

constexpr float kComeInTime = 2;
constexpr float kCountTime = 1.2f;
constexpr float kFillDelay = 0.8f;
constexpr float kFillTime = 1;

}  // namespace

void EndPigBankDialog::Show(int addGoldCount, int before, int after) {
  addGold = addGoldCount;
  nowPigGold = before;
  endPigGold = after;
}

void EndPigBankDialog::setup() {
  // Text and bar stay hidden until the pig has come in.
  TextObj->Active(false);
  progressBar->Active(false);
  StartRoutine(DropIn());
}

Routine EndPigBankDialog::DropIn() {
  pigAnim->Self().Active(true);
  pigAnim->Play("into");
  co_await Seconds(kComeInTime);

  SoundBase::Play(&SoundBase::goldpig);
  TextObj->Active(true);
  TweenMgr::NumberTo(kCountTime, 0, addGold, {this, &EndPigBankDialog::ShowCount});

  const float cap = static_cast<float>(Global::pConfigurer->nPigMaxGoldReward);
  progressBar->Active(true);
  // Must come before the tween, which takes its first value from the image. With a cap of 1000,
  // going from 400 to 500 sets 0.4 here and then fills to 0.5.
  ShowFill(cap > 0 ? static_cast<float>(nowPigGold) / cap : 0);
  Tweens::Number(progressPigImage->FillAmount(), cap > 0 ? static_cast<float>(endPigGold) / cap : 0, kFillTime,
                 {this, &EndPigBankDialog::ShowFill})
      .Delay(kFillDelay);

  pigAnim->Loop("animation");
  co_await NextFrame();
}

void EndPigBankDialog::ShowCount(int gold) { addPigGoldText->Text("+" + std::to_string(gold)); }

void EndPigBankDialog::ShowFill(float fill) { progressPigImage->FillAmount(fill); }

void EndPigBankDialog::PigOut() {
  TextObj->Active(false);
  pigAnim->Play("out");
}

}  // namespace popcove
