// The in-level spotlight, and the hand that taps at what it lights.
#include "content/guide/guide_looks.h"
#include "content/kit/kit.h"
#include "engine/anim/rig.h"
#include "engine/draw/hole_mask.h"
#include "ui/guide/tutorial_round_mask.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr Vec2 kTipSize{460, 130};

// The finger comes down on the spot, a ring spreads from it, and the finger lifts again.
const RigEntry kTapHand("Rigs/TapHand",
                        RigDesign()
                            .Part("ripple", "fx/ring", {.scale = {0.3f, 0.3f}, .tint = kWhite.WithAlpha(0)})
                            .Part("hand", "icon/hand", {.rotation = 12})
                            .Animation("click", Clip()
                                                    .Move("hand", {{0, {34, -40}},
                                                                   {0.35f, {0, 0}, Ease::InQuad},
                                                                   {0.5f, {0, 0}},
                                                                   {0.9f, {34, -40}, Ease::OutQuad},
                                                                   {1.2f, {34, -40}}})
                                                    .Scale("hand", {{0.3f, 1}, {0.4f, 0.9f}, {0.55f, 1}})
                                                    .Scale("ripple", {{0.35f, 0.3f}, {0.9f, 1.1f, Ease::OutQuad}})
                                                    .Alpha("ripple", {{0.34f, 0}, {0.36f, 0.9f}, {0.9f, 0}})
                                                    .Looping())
                            .StartWith("click"));

// The order of the children matters: the sheet comes first, then the circle over it, then the tip
// and the hand, so that the circle gets its taps before the sheet does. The circle, tip and hand
// all start at the middle; nothing here places them over a target.
void BuildSpotlight(Object& root) {
  auto& spotlight = root.Add<TutorialRoundMask>();
  root.Stretch();
  root.Add<Canvas>(SortingLayer::UI, GUIManager::kGuideMaskOrder);

  auto sheet = kit::Cover(root, "Mask");
  spotlight.imageMask = sheet.Add<HoleMask>(guide_look::kDim);
  // The sheet takes touches so that a tap beside the circle stops here and does not reach the
  // level beneath.
  kit::MakeTouchable(sheet);

  // The group's size is twice the button's radius each way, so a radius of 50 would give a square
  // of 100 by 100.
  auto circle = kit::Tappable(kit::Group(root, "Circle", {}, Vec2{2, 2} * TutorialRoundMask::kButtonRadius));
  circle->onClick.Add({&spotlight, &TutorialRoundMask::ClickRound});
  spotlight.buttonClick = circle;

  const kit::SpeechPiece tip = kit::Speech(root, "Tip", {}, kTipSize);
  spotlight.textContent = tip.label;
  // The name must match the one kTapHand is registered under. That rig starts on its looping
  // "click", so the hand taps without being told to.
  spotlight.clickAni = kit::Group(root, "Hand").Add<Rig>("Rigs/TapHand");
}

const TemplateEntry kSpotlight("Prefabs/Tutorial/TutorialMask_Round", BuildSpotlight);

}  // namespace
}  // namespace popcove
