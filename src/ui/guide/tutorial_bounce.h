#pragma once

#include <vector>

#include "ui/guide/tutorial_panel.h"

namespace popcove {

class Ball;
class DrawLine;

// Shows a bounce shot with the level's own aim line: a hand sweeps up and down beside the launcher, and the dotted
// path that a shot towards it would take, walls and all, follows it. Closing it, by its button or by the back key,
// takes the line away again.
class TutorialBounce final : public TutorialPanel {
 public:
  // How far above the launcher the hand turns back, in world units, and how far it moves in a frame.
  static constexpr float kLowest = 1;
  static constexpr float kHighest = 2.8f;
  static constexpr float kStep = 0.02f;

  // Bound to the close control by the template.
  void ClickClose();
  void onBackKey() override { ClickClose(); }

  Ref<Object> finger;
  Vec2 dir;
  Vec2 startPos;
  float yoff = kStep;
  bool showtips = true;
  std::vector<Vec2> lastWaypoints;
  Ref<Ball> lastTargetBall;
  Ref<DrawLine> drawLine;

 private:
  void setup() override;
  void Update() override;
  void OnDestroy() override;
  void performClose() override;
  void HideLine();
};

}  // namespace popcove
