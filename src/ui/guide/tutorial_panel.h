#pragma once

#include "ui/popup/base_pop.h"

namespace popcove {

// A picture that explains something. Any of its buttons closes it.
class TutorialPanel : public BasePop {
 public:
  Ref<Button> maskCloseButton;
  Ref<Button> closeButton;
  Ref<Button> nextButton;

 protected:
  void setup() override {
    for (const Ref<Button>& button : {maskCloseButton, closeButton, nextButton}) CloseOn(button);
  }
};

}  // namespace popcove
