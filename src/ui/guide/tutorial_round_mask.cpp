#include "ui/guide/tutorial_round_mask.h"

#include <algorithm>

#include "core/scenes/base_scene.h"
#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "engine/anim/rig.h"
#include "engine/draw/hole_mask.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "gameplay/aim/launcher_show.h"
#include "gameplay/board/board.h"
#include "gameplay/boosters/rocket_meter.h"
#include "ui/guide/tutorial_mgr.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr const char* kTemplate = "Prefabs/Tutorial/TutorialMask_Round";
constexpr float kInFrontOfLauncher = 10;
constexpr float kTipGap = 40;

std::string TipOf(int dialogId) {
  for (const DialogData& row : Global::lsDialogData) {
    if (row.blockid == dialogId) return row.content;
  }
  return {};
}

}  // namespace

TutorialRoundMask* TutorialRoundMask::Show(int dialogId, int maskValue, Object& node) {
  auto* mask = Object::Find("TutorialMask_Round(Clone)");
  Object* canvas = mask ? nullptr : GUIManager::GuideCanvas();
  if (!mask && canvas) mask = Instantiate(Template(kTemplate), canvas);
  TutorialRoundMask* spotlight = mask ? mask->Get<TutorialRoundMask>() : nullptr;
  if (spotlight) spotlight->ShowTips(dialogId, maskValue, node);
  return spotlight;
}

void GUIManager::AddGuideCanvasRoundMask(int dialogId, int maskValue, Object& node) {
  TutorialRoundMask::Show(dialogId, maskValue, node);
}

// In a level it has to stand in front of the heroine and her launcher, as the popups do.
void TutorialRoundMask::OnCreate() {
  if (BaseScene::IsScene(SceneTypes::game) && ShotControll3D::instance) {
    Self().Depth(ShotControll3D::instance->Self().Depth() - kInFrontOfLauncher);
  }
}

void TutorialRoundMask::ShowTips(int dialogId, int maskValue, Object& node) {
  mainscript::StopControl = true;
  imageMask->Alpha(std::clamp(maskValue, 0, 255) / 255.0f);

  Object& tip = *textContent->Self().Parent();
  tip.Active(dialogId != 0);
  if (dialogId != 0) textContent->Text(TipOf(dialogId));

  targetButton = node.Get<Button>();
  Object& circle = buttonClick->Self();
  circle.Position(node.Position());
  center_ = circle.LocalPosition();
  clickAni->Self().Position(circle.Position());
  clickAni->Self().LocalDepth(0);

  Object* meter = Object::Find("rocketeffect");
  if (node.Name() == "Button") {
    radius = kButtonRadius;
    clickAni->Loop("click");
  } else if (node.Name() == "ButtonRocket" && meter) {
    // The meter stands on the board, so its size is measured in the spotlight's own units.
    const float side = imageMask->RectOf(node).Size().y;
    circle.Size({side, side});
    radius = side * 0.5f;
    if (auto* rocket = meter->Get<CollectBubbles>()) rocket->SetRocketFull();
  }
  Cut();
  PlaceTip();
}

void TutorialRoundMask::Cut() { imageMask->RoundHole(center_, radius); }

// Above the circle, where the controls near the bottom leave room; below it near the top.
void TutorialRoundMask::PlaceTip() {
  Object& tip = *textContent->Self().Parent();
  const Rect sheet = imageMask->Self().LocalRect();
  const Vec2 half = tip.Size() / 2;
  const float offset = radius + kTipGap + half.y;
  const bool roomAbove = center_.y + offset + half.y <= sheet.max.y;
  const float x = std::clamp(center_.x, sheet.min.x + half.x, std::max(sheet.min.x + half.x, sheet.max.x - half.x));
  tip.LocalPosition({x, center_.y + (roomAbove ? offset : -offset)});
}

void TutorialRoundMask::ClickRound() {
  if (std::exchange(clicked_, true)) return;
  if (targetButton) targetButton->onClick.Raise();
  Self().Destroy();
  // Freed first: a next step that is a spotlight again has to hold the shots once more.
  mainscript::StopControl = false;
  if (Global::gTutorialMgr) Global::gTutorialMgr->FinishCurrentTutorial();
}

void TutorialRoundMask::AnimEvent(const std::string& event) {
  if (event == "exchange" && targetButton) targetButton->onClick.Raise();
}

}  // namespace popcove
