#pragma once

#include "core/types/scene_types.h"
#include "ui/popup/base_pop.h"

namespace popcove {

class Label;

// The settings: the pause menu inside a level, and the player's name and the web pages on the main screen.
// Each layout has the switches "Sound" and "Music", each a pair of buttons "on" and "off".
class SettingPanel final : public BasePop {
 public:
  void show(SceneTypes scene);

  void ClickEditorUserName();
  static void ShowPrivacy();
  static void ShowTermsOfUse();

  Ref<Button> closeButton;
  Ref<Button> resumeButton;
  Ref<Button> homeButton;
  Ref<Object> mainContent;
  Ref<Object> gameContent;
  Ref<Label> title;
  Ref<Label> userName;

 private:
  void setup() override {}
  bool isCloseToMainScene() override { return leavesWonLevel_; }
  void OnDisable() override;

  void ShowUserName();
  void Resume();
  void GoHome();
  void SlideOut();

  bool leavesWonLevel_ = false;
};

}  // namespace popcove
