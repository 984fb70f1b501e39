#pragma once

#include "engine/scene/object.h"

namespace popcove {

class Animator;

// One page's button on the bottom bar.
class BottomButton final : public Component {
 public:
  // `open` turns to the page; `onSelect` lets the bar release the button that was selected before.
  void SetAction(Action open, Callback<BottomButton&> onSelect);
  // The press. Other screens call it to turn the page.
  void OnBottomButtonClick();
  // Becoming selected opens the page.
  void ChangeState(bool selected);
  void setUnlock(bool unlocked);
  void SetTipState(bool on);

  Ref<Animator> _animator;
  // These may be absent.
  Ref<Object> tip;     // says why it is locked
  Ref<Object> gray;    // covers it while it is locked
  Ref<Object> tipObj;  // a badge

 private:
  void Start() override;
  void OnShow();
  void OnHide();
  void HideTip() { tip->Active(false); }

  Action _onButtonClick;
  Callback<BottomButton&> _OnButtonClickCallBack;
  bool _isShow = false;
  bool unlock = true;
};

}  // namespace popcove
