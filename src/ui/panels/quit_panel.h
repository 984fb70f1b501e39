#pragma once

#include "ui/panels/level_panel.h"

namespace popcove {

// Asks before a level is left. The life spent on it is not returned; a level that was entered without spending one says
// so. A level that is won meanwhile, by a shot that was still on its way, leaves nothing to ask about, and the panel
// goes.
class QuitPanel final : public LevelPanel {
 public:
  void OnOkButtonClick();

  Ref<Button> okButton;
  Ref<Button> noButton;
  Ref<Button> closeButton;
  Ref<Label> warningText;
  Ref<Object> lifeLost;
  Ref<Object> pip;  // who leaves room on her right for the life lost, and takes the middle when there is none

 private:
  void setup() override;
  void Update() override;
  bool isCloseToMainScene() override { return isBack2Main; }
  void Leave();

  bool isBack2Main = false;
};

}  // namespace popcove
