// The guide's mask: a soft dim over the whole screen, a hand that taps at what to press, a tip box above and a speech
// bubble below.
#include "content/kit/kit.h"
#include "engine/anim/clip_player.h"
#include "engine/draw/canvas.h"
#include "ui/guide/dialog_view.h"
#include "ui/guide/novice_guide_mask.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr Vec2 kTipSize{600, 140};
constexpr Vec2 kBubbleSize{560, 200};
constexpr float kPortraitSide = 150;
constexpr float kTapDepth = 22;  // how far the hand dips on each tap
constexpr float kTapTime = 0.8f;
constexpr Vec2 kFingertip{16, -28};

void BuildTipBox(Object& root) {
  // Just below the top bar, clear of a popup's title.
  auto box = kit::Card(root, "Image", {0, -195}, kTipSize).Anchor(kit::kTop);
  kit::Picture(box, "Star", {-kTipSize.x / 2 + 18, kTipSize.y / 2 - 14}, "kit/sparkle", 56);
  kit::Body(box, "Label", {}, {}).Stretch(36, 18, 36, 18);
  box.Hidden();
}

void BuildDialogBubble(Object& root) {
  const kit::SpeechPiece bubble = kit::Speech(root, "ImageDialog", {70, 320}, kBubbleSize);
  bubble.Anchor(kit::kBottom);
  auto& dialog = bubble.Add<DialogView>();
  dialog.textContent = bubble.label;
  // The speaker stands at the bubble's left, the tail pointing at her.
  bubble.tail.Anchor(kit::kBottomLeft).At({90, 0});
  dialog.rightImage =
      kit::Picture(bubble, "Portrait", {-kBubbleSize.x / 2 - 20, -kBubbleSize.y / 2 - 40}, "", kPortraitSide).Hidden();
  // Anywhere on the screen moves the dialog on, not only the bubble. Both show only while a dialog runs: a hand's tip
  // in the bubble has nothing to move on or skip.
  auto next = kit::Group(bubble, "Next", {}, {3000, 4000}).Hidden();
  dialog.nextButton = kit::Tappable(next);
  auto skip =
      kit::Button(bubble, "Skip", {kBubbleSize.x / 2 - 70, kBubbleSize.y / 2 + 30}, kit::kGrey, "Skip", {120, 56});
  skip->onClick.Add({&dialog, &DialogView::FinishDialog});
  dialog.skipButton = skip.Hidden();
  bubble.Hidden();
}

void BuildHand(Object& root) {
  auto hand = kit::Group(root, "Bubble_hand_ani");
  // Over the node that it points at, which stands above the dim.
  hand.Add<Canvas>(SortingLayer::UI, GUIManager::kGuideNodeOrder + 1);
  // The fingertip rests just below the middle of what it points at, so that the hand hides little of it. The pose
  // turns the hand over for a button whose caption lies under its icon.
  auto pose = kit::Group(hand, "Pose");
  auto picture = kit::Picture(pose, "Hand", kFingertip, "icon/hand", 96);
  picture.Add<ClipPlayer>(Clip().MoveY("", Swing(-kTapDepth, 0, kTapTime / 2)).Looping());
  hand.Hidden();
}

void BuildTutorialMask(Object& root) {
  root.Stretch();
  root.Add<Canvas>(SortingLayer::UI, GUIManager::kGuideMaskOrder);
  auto& sheet = root.Add<NoviceGuideMask>(Color{0, 0, 0, GUIManager::kGuideDim / 255.0f});
  kit::MakeTouchable(sheet.Self());
  BuildTipBox(root);
  BuildDialogBubble(root);
  BuildHand(root);
}

const TemplateEntry kTutorialMask("Prefabs/TutorialMask", BuildTutorialMask);

}  // namespace
}  // namespace popcove
