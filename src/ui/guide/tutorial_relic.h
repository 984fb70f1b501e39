#pragma once

#include "ui/guide/tutorial_panel.h"

namespace popcove {

// The picture that tells what relics are. On the relic page it stays until it is closed. Anywhere else it closes by
// itself at once, and on the map it first does what its button does: the very first time, it takes the player home
// and opens the best level's start panel, since the relics are reached by playing on.
class TutorialRelic final : public TutorialPanel {
 public:
  static constexpr float kAutoCloseDelay = 0.5f;
  static constexpr float kStartPanelDelay = 1;

  // Only once for each player.
  static void showNextLevel();
  void AutoClose();

 private:
  void setup() override;
};

}  // namespace popcove
