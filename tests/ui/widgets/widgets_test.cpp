/*
 * Runs the widgets inside the started game, on a canvas in front of its scene. A test describes a
 * widget in a builder, has it instantiated and run for one frame, then drives it by script or
 * directly and reads scale, alpha, size or position. Some of what the widgets follow is shared by
 * the whole game, such as the screen factors and the safe area, so those are set before the frame
 * that has to pick them up.
 */
#include "content/kit/kit.h"
#include "core/scenes/scene_mgr.h"
#include "engine/app/screen.h"
#include "engine/scene/scenes.h"
#include "gameplay/board/wait_markers.h"
#include "support/play_test.h"
#include "ui/popup/dialog_base.h"
#include "ui/widgets/effect_widgets.h"
#include "ui/widgets/grid_layout_center.h"
#include "ui/widgets/m_button.h"
#include "ui/widgets/my_toggle.h"
#include "ui/widgets/screen_widgets.h"

namespace popcove {
namespace {

class WidgetsTest : public PlayTest {
 protected:
  WidgetsTest() { Play("launch start"); }

  // On a canvas of its own, in front of the scene.
  Object& Build(Template::Builder build) {
    // The high order of 5000 puts this canvas over the game's own, so that presses at the centre
    // reach the widget.
    Object& canvas = Object::Create("Front").Add<Canvas>(SortingLayer::UI, 5000).Self();
    Object& made = *Instantiate(Template("Widget", std::move(build)), &canvas);
    // The new widget gets one frame to start before a test looks at it.
    driver.RunFrames();
    return made;
  }
};

// Sits on the button's parent and counts the presses the button lets through.
struct PressCounter final : Component, PressHandler {
  void OnPointerDown(const PointerEvent&) override { ++presses; }
  int presses = 0;
};

TEST_F(WidgetsTest, MButtonGrowsClicksAndReturnsToRestButPassesPressesOnEvenWhenOff) {
  std::string heard;
  Object& root = Build([&](Object& around) {
    around.Add<PressCounter>();
    auto face = kit::Picture(around, "Go", {}, "item/gold", 200);
    kit::MakeTouchable(face);
    auto& button = face.Add<MButton>();
    button.touchani = true;
    button.transition = MButton::Transition::Press1;
    button.onDown.Add(Unowned([&](MButton&) { heard += "down "; }));
    button.onUp.Add(Unowned([&](MButton&) { heard += "up "; }));
    button.onClick.Add(Unowned([&](MButton&) { heard += "click"; }));
  });
  auto& button = *root.GetInChildren<MButton>();
  // Instantiating adds "(Clone)" to the root's name, hence the path. The press is held for 0.25 s,
  // long enough for the growth to end.
  Play("expect buttons {\"path\": \"Front/Widget(Clone)/Go\"}\npress 0 0\nwait 0.25");
  EXPECT_NEAR(button.Self().LocalScale().x, 1.1f, 1e-3);
  Play("release\nwait 0.5");
  EXPECT_NEAR(button.Self().LocalScale().x, 1, 1e-3);
  EXPECT_EQ(heard, "down up click");

  button.Interactable(false);
  Play("shoot 0 0");
  EXPECT_EQ(heard, "down up click");
  // One press from the first round and one while the button was off: being off silences the
  // button's own events, not the passing on.
  EXPECT_EQ(root.Get<PressCounter>()->presses, 2);
}

TEST_F(WidgetsTest, MyToggleFadesItsMark) {
  Object& root = Build([](Object& box) { box.Add<MyToggle>().checkMark = box.AddChild("Mark"); });
  auto& mark = *root.GetInChildren<CanvasGroup>();
  Play("wait 0.2");
  EXPECT_EQ(mark.Alpha(), 0);
  root.Get<MyToggle>()->IsOn(true);
  // Short enough to catch the mark part way, which a mark that simply switched on would fail.
  Play("wait 0.05");
  EXPECT_GT(mark.Alpha(), 0);
  EXPECT_LT(mark.Alpha(), 1);
}

TEST_F(WidgetsTest, CentredRowsWrapAtTheWidth) {
  Object& root = Build([](Object& grid) {
    grid.Size({300, 0});
    grid.Pivot(kit::kTop);
    grid.Add<GridLayoutCenter>().spacing = {10, 5};
  });
  // Two items with their gaps take 220 of the 300 and a third would need 320, so it wraps. The
  // first row starts at -110, the lone item at -50, and the second row lies 40 + 5 lower.
  for (int i = 0; i < 3; ++i) root.Get<GridLayoutCenter>()->AddItem(root.AddChild("Item", {}, {100, 40}));
  driver.RunFrames(2);
  EXPECT_EQ(root.Child(0).LocalPosition(), (Vec2{-110, 0}));
  EXPECT_EQ(root.Child(1).LocalPosition(), (Vec2{0, 0}));
  EXPECT_EQ(root.Child(2).LocalPosition(), (Vec2{-50, -45}));
  EXPECT_EQ(root.Size().y, 90);
}

TEST_F(WidgetsTest, WidgetsFollowTheScreensFactorsAndItsSafeArea) {
  // The factors differ so that a mix-up shows: ScaleMax must give a scale of 3, while ScaleX turns
  // the size 10 by 20 into 20 by 40.
  SceneMgr::scale = {.x = 2, .y = 3, .min = 2, .max = 3};
  Object& root = Build([](Object& canvas) {
    canvas.Stretch();
    canvas.Add<CanvasHelper>();
    canvas.AddChild("SafeArea");
    auto& widget = canvas.AddChild("Fitted", {}, {10, 20}).Add<WidgetBase>();
    widget.kScaleMode = WidgetBase::EnumScaleMode::ScaleMax;
    widget.kSizeMode = WidgetBase::EnumScaleMode::ScaleX;
  });
  EXPECT_EQ(root.Child(1).LocalScale(), (Vec2{3, 3}));
  EXPECT_EQ(root.Child(1).Size(), (Vec2{20, 40}));

  Screen::SafeArea({{}, Screen::Size() * Vec2{1, 0.75f}});
  driver.RunFrames();
  EXPECT_NEAR(CanvasHelper::GetSafeAreaSize().y, 0.75f * CanvasHelper::GetCanvasSize().y, 0.01);
}

TEST_F(WidgetsTest, EffectsAreLeftBehindDuringPlayButNotWhenTheSceneEnds) {
  // Rises when the effect is instantiated, not when its template is described.
  int made = 0;
  auto build = [&made](Object& root) {
    root.Add<DisableEffectSpawner>().instantiatePrefabs = {Template("Puff", [&made](Object&) { ++made; })};
  };
  // Destroyed during play, so its effect appears in the frame that the next Build runs. The second
  // one lives until Quit and must leave none.
  Build(build).Destroy();
  Build(build);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(WaitForDestroyComponent::AnyExists());
  driver.Quit();
  EXPECT_EQ(made, 1);
}

TEST_F(WidgetsTest, ADialogOpensByItselfAndGoesOnceItHasShrunk) {
  Ref<Object> root = Build([](Object& dialog) { dialog.Add<DialogShow>().tfRoot = dialog.AddChild("Body"); });
  Play("wait 0.7");
  // The dialog rests at the smaller screen factor and not at 1, over a backdrop of 0.6 alpha.
  EXPECT_NEAR(root->Child(0).LocalScale().x, SceneMgr::scale.min, 1e-3);
  EXPECT_NEAR(root->Get<Image>()->Alpha(), 0.6f, 1e-3);
  root->Get<DialogShow>()->Close();
  Play("wait 0.1");
  // Closing takes time: the dialog has to survive the start of its shrinking and be gone 0.6 s
  // later.
  EXPECT_TRUE(root);
  Play("wait 0.6");
  EXPECT_FALSE(root);
}

}  // namespace
}  // namespace popcove
