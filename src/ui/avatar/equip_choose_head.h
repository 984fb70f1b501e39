#pragma once

#include "ui/popup/base_pop.h"

namespace popcove {

class HeadChooseScroll;
class Label;

// The player picks a portrait from the heads they own. A tap is the choice.
class EquipChooseHead final : public BasePop {
 public:
  // Raised when one of these has gone, for the wardrobe beneath it.
  static inline Event<> desAction;

  Ref<Button> closeBtn;
  Ref<Button> nameBtn;
  Ref<Label> userName;
  Ref<HeadChooseScroll> scroll;

 private:
  void setup() override;
  void OnDestroy() override;

  void ShowUserName();
  void nameClick();
};

}  // namespace popcove
