#pragma once

#include "ui/popup/base_pop.h"

namespace popcove {

class Image;
class Label;

// Warns that leaving a level loses the tournament bubbles collected in it. The panel beneath stays open unless the
// player confirms, but out of sight: of much its size, it showed round the warning's edges.
class QuitPanelCollectBubbles final : public BasePop {
 public:
  // Asks first, over the asker's panel, if there is anything to lose, and otherwise leaves at once.
  static void AskBefore(BasePop& asker, Action leave);

  void Show(int count, Action confirm);
  void OnOkButtonClick();

  Ref<Button> okButton;
  Ref<Button> noButton;
  Ref<Button> closeButton;
  Ref<Label> textNum;
  Ref<Image> icon;

 private:
  void setup() override;
  void performClose() override;

  Action action;
  Ref<Object> askerPanel;
  bool isConfirmed = false;
};

}  // namespace popcove
