#pragma once

#include <string>

#include "engine/scene/template.h"

namespace popcove {

class Button;
class HoleMask;
class Label;
class Rig;

// The in-level spotlight. The level dims but for a circle around one control, a hand taps at it and a short tip says
// what it does. No shot can be fired while it is up. A tap in the circle works the control, takes the spotlight away
// and lets the level's tutorial go on.
class TutorialRoundMask final : public Component {
 public:
  // A circle that fits a booster, the controls that the tutorials point at most.
  static constexpr float kButtonRadius = 100;

  // The spotlight on the scene's main canvas, made if it is not up yet.
  static TutorialRoundMask* Show(int dialogId, int maskValue, Object& node);

  // Set by the template. The circle's own tap calls ClickRound; the hand's events may call AnimEvent.
  Ref<HoleMask> imageMask;
  Ref<Label> textContent;
  Ref<Button> buttonClick;
  Ref<Rig> clickAni;
  float radius = kButtonRadius;  // of a control that the template knows no better circle for

  // `dialogId` 0 shows no tip; `maskValue` is the dimming, 0 to 255.
  void ShowTips(int dialogId, int maskValue, Object& node);
  void ClickRound();
  // The hand's "exchange" works the control, for a template that lets the hand do the tapping.
  void AnimEvent(const std::string& event);

  // The circle, in the mask's own space.
  Vec2 Center() const { return center_; }
  float Radius() const { return radius; }
  Ref<Button> targetButton;

 private:
  void OnCreate() override;
  void Cut();
  void PlaceTip();

  Vec2 center_;
  bool clicked_ = false;
};

}  // namespace popcove
