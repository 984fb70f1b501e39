// The bounce shot, shown on the level itself: a small card, and a hand on the board that the real aim line follows.
#include "content/kit/kit.h"
#include "engine/anim/clip_player.h"
#include "ui/guide/tutorial_bounce.h"

namespace popcove {
namespace {

constexpr Vec2 kCardSize{440, 400};
// Left of the middle, which the hand's paths never cross: they climb the right wall and come back above it.
constexpr Vec2 kCardPosition{-120, -70};

void BuildBounceTip(Object& root) {
  auto& popup = root.Add<TutorialBounce>();
  // Nothing may dim the board: the line is the lesson.
  popup.addPopMask = false;

  auto panel = kit::Panel(root, kCardSize, "Bounce Shots", kit::kBlue).At(kCardPosition);
  kit::Body(panel, "Text", {0, 40}, {340, 150},
            "Aim at a wall and the bubble bounces off it, round what is in the way!");
  auto ok = kit::Button(panel, "Next", {0, 90}, kit::kGreen, "Got it", kit::kMediumButton).Anchor(kit::kBottom);
  ok->onClick.Add({&popup, &TutorialBounce::ClickClose});
  popup.closeButton = ok;
  kit::CloseButton(panel)->onClick.Add({&popup, &TutorialBounce::ClickClose});

  auto hand = kit::Group(root, "Finger");
  // The fingertip is where the shot is aimed.
  auto finger = kit::Picture(hand, "Hand", {}, "icon/hand", 96);
  finger.Pivot(finger->Picture().Pivot()).Rotated(12).Add<ClipPlayer>(Clip().Scale("", Swing(1, 0.9f, 0.6f)).Looping());
  popup.finger = hand;
}

const TemplateEntry kBounceTip("Prefabs/Tutorial/TutorialPanel_Bounce", BuildBounceTip);

}  // namespace
}  // namespace popcove
