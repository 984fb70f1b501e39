#pragma once

#include "ui/popup/base_pop.h"

namespace popcove {

class Image;
class Label;

// Warns that leaving a level loses the tournament bubbles collected in it. The panel beneath stays open unless the
// player confirms.
class QuitPanelCollectBubbles final : public BasePop {
 public:
  // Asks first if there is anything to lose, and otherwise leaves at once.
  static void AskBefore(Action leave);

  void Show(int count, Action confirm);
  void OnOkButtonClick();

  Ref<Button> okButton;
  Ref<Button> noButton;
  Ref<Button> closeButton;
  Ref<Label> textNum;
  Ref<Image> icon;

 private:
  void setup() override;

  Action action;
};

}  // namespace popcove
