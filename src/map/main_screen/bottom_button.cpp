/*
 * A press on an unlocked button selects it, opens its page and then tells the bar, while a locked
 * one shows its tip, if it has one, for a short time.
 */
#include "map/main_screen/bottom_button.h"

#include "core/timing/timer.h"
#include "engine/anim/animator.h"
#include "engine/widgets/button.h"

namespace popcove {
namespace {

constexpr float kTipTime = 2;

}  // namespace

void BottomButton::Start() {
  Get<Button>()->onClick.Add({this, &BottomButton::OnBottomButtonClick});
  if (tip) HideTip();
  // Applies the current lock again instead of a default, as the bar may have set it before this
  // runs.
  setUnlock(unlock);
}

void BottomButton::SetAction(Action open, Callback<BottomButton&> onSelect) {
  _onButtonClick = std::move(open);
  _OnButtonClickCallBack = std::move(onSelect);
}

void BottomButton::OnBottomButtonClick() {
  if (unlock) {
    ChangeState(true);
    _OnButtonClickCallBack(*this);
  } else if (tip) {
    tip->Active(true);
    GTimer::ins().addDelay({this, &BottomButton::HideTip}, kTipTime);
  }
}

void BottomButton::ChangeState(bool selected) {
  // Selecting the selected button again neither replays the animation nor reopens the page.
  if (_isShow == selected) return;
  _isShow = selected;
  if (!selected) return OnHide();
  OnShow();
  _onButtonClick();
}

void BottomButton::setUnlock(bool unlocked) {
  unlock = unlocked;
  if (gray) gray->Active(!unlocked);
}

void BottomButton::SetTipState(bool on) {
  if (tipObj) tipObj->Active(on);
}

void BottomButton::OnShow() { _animator->Play("BottomButtonShow"); }

void BottomButton::OnHide() { _animator->Play("BottomButtonHide"); }

}  // namespace popcove
