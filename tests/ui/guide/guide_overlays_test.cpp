/*
 * Tests what the guide lays over the screen: the dimming mask with its hand and tips, the lifting
 * of a node above it, the typed dialog, and a mask with a hole. The tests call GUIManager as a
 * guide step would, then run frames and probe the result with real taps, where `not tap` expects
 * the tap to be refused. Much of the work happens on later frames, hence the short waits between a
 * change and its check. The mask is a single shared object, so later calls change the one that is
 * up.
 */
#include <algorithm>

#include "core/scenes/startup_tables.h"
#include "engine/draw/canvas.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "ui/guide/dialog_view.h"
#include "ui/guide/guide_test.h"
#include "ui/guide/novice_guide_mask.h"

namespace popcove {
namespace {

class GuideOverlaysTest : public GuideTest {
 protected:
  GuideOverlaysTest() { Launch("[]", "[]"); }

  // A part that is not showing is found as null, which becomes "(hidden)" so that a failed
  // comparison stays readable.
  static std::string Tip(std::string_view part) {
    Object* box = MaskPart(part);
    return box ? GUIManager::GetTransform(*box, "Label")->Get<Label>()->Text() : "(hidden)";
  }
  // Needs a dialog block on screen, since neither the part nor its view is checked for null.
  static DialogView& Dialog() { return *MaskPart("ImageDialog")->Get<DialogView>(); }
  static std::string Said() { return Dialog().textContent->Text(); }

  // Each text that the bubble shows, once, until the time is up.
  std::vector<std::string> Reveal(double seconds) {
    // Begins with the text already there, so a reveal that starts empty yields "" first. The
    // condition samples the text and returns false each time, which makes RunUntil run for the
    // full time.
    std::vector<std::string> seen{Said()};
    driver.RunUntil(
        [&seen] {
          if (seen.back() != Said()) seen.push_back(Said());
          return false;
        },
        seconds);
    return seen;
  }
};

TEST_F(GuideOverlaysTest, PathsWalkDirectChildrenFromTheCanvas) {
  Object& canvas = *GUIManager::GuideCanvas();
  EXPECT_EQ(canvas.Name(), "Canvas");
  EXPECT_EQ(GUIManager::GetNodeTransformByPath("Bottom"), GUIManager::GetTransform(canvas, "Bottom"));
  EXPECT_EQ(GUIManager::GetNodeTransformByPath("Shop"), nullptr) << "only a direct child of the canvas";
  EXPECT_EQ(GUIManager::GetNodeTransformByPath("Bottom/Shop"), &Node("Bottom/Shop"));
  EXPECT_EQ(GUIManager::GetNodeTransformByPath("Bottom/Nope"), nullptr);
  EXPECT_EQ(GUIManager::GetNodeTransformByPath("Nope/Shop"), nullptr);
  // With a starting node given, the path is walked from there instead of from the canvas.
  EXPECT_EQ(GUIManager::GetNodeTransformByPath("Shop", &Node("Bottom")), &Node("Bottom/Shop"));
}

TEST_F(GuideOverlaysTest, ALaterHandStepChangesTheOneMaskInPlace) {
  GUIManager::AddGuideCanvasMask(Node("Bottom/Shop"), 1, 100);
  Ref<Object> mask = Mask();
  EXPECT_EQ(Tip("Image"), "Tap the shop.");
  EXPECT_EQ(Tip("ImageDialog"), "(hidden)");

  GUIManager::AddGuideCanvasMask2(Node("Bottom/Other"), 4, 180);
  driver.RunFrames();
  // The same object is still in place: the second call altered the mask rather than stacking
  // another on it.
  EXPECT_EQ(Mask(), mask.Get());
  EXPECT_EQ(Tip("Image"), "(hidden)") << "a lower tip hides the upper box";
  EXPECT_EQ(Tip("ImageDialog"), "Below the hand.");
  Play("not tap Skip");  // a tip has nothing to skip
  EXPECT_EQ(MaskPart("Bubble_hand_ani")->Position(), Node("Bottom/Other").Position());
  EXPECT_NEAR(mask->Get<Image>()->Tint().a, 180.0f / 255, 1e-4);

  GUIManager::AddGuideCanvasMask(Node("Bottom/Shop"), 0);
  EXPECT_EQ(Tip("Image"), "(hidden)") << "no block leaves the box as it was";
  GUIManager::AddGuideCanvasMask(Node("Bottom/Shop"), 99);
  EXPECT_EQ(Tip("Image"), "(hidden)") << "a block without a row shows no tip";

  GUIManager::RemoveGuideCanvasMask();
  driver.RunFrames();
  EXPECT_FALSE(Mask());
  // Removing a mask that is already gone must do nothing.
  GUIManager::RemoveGuideCanvasMask();
}

TEST_F(GuideOverlaysTest, TheHandFollowsANodeThatSlidesInOnceItHasSettled) {
  Object& shop = Node("Bottom/Shop");
  GUIManager::AddGuideCanvasMask(shop);
  Object& hand = *MaskPart("Bubble_hand_ani");
  const Vec2 start = shop.Position();
  // The node moves after the hand was placed. The hand holds its first position at 0.25 s and has
  // taken the new one by 0.35 s, so it is placed again once in between rather than tracking the
  // slide.
  shop.Position(start + Vec2{0, 120});
  Play("wait 0.25");
  EXPECT_EQ(hand.Position(), start);
  Play("wait 0.1");
  EXPECT_EQ(hand.Position(), shop.Position());
}

TEST_F(GuideOverlaysTest, ALiftedNodeTakesTapsThroughTheMaskUntilItIsLetDown) {
  int taps = 0;
  Node("Bottom/Shop").Get<Button>()->onClick.Add(Unowned([&taps] { ++taps; }));
  GUIManager::AddGuideCanvasMask(Node("Bottom/Shop"));
  Play("wait 0.1\nnot tap Shop\nnot tap Other");
  // Lifting puts the node's sorting order above the mask, so taps reach Shop while Other stays
  // covered.
  GUIManager::AddCanvasRaycaster(Node("Bottom/Shop"), GUIManager::kGuideNodeOrder);
  Play("tap Shop\nnot tap Other");
  EXPECT_EQ(taps, 1);
  GUIManager::RemoveCanvasRaycaster(Node("Bottom/Shop"));
  Play("wait 0.1\nnot tap Shop");
  GUIManager::RemoveGuideCanvasMask();
  Play("wait 0.1\ntap Shop\ntap Other");
  // One tap came while the node was lifted and one after the mask had gone; the refused ones did
  // not count.
  EXPECT_EQ(taps, 2);
}

// The dim lies over the popups, and a button lifted out of one stands over the dim.
TEST_F(GuideOverlaysTest, TheMaskCoversThePopupsButNotTheNodeItLifts) {
  GUIManager::addPopByName<TutorialPanel>("Prefabs/Tutorial/TestPicture");
  Play("wait 0.6\nexpect popups [\"TutorialPanel\"]");
  Object& close = Object::FindOfType<TutorialPanel>()->closeButton->Self();
  GUIManager::AddGuideCanvasMask(close);
  // The popup's own button is covered as well, which shows that the mask sorts above the popups.
  Play("wait 0.1\nnot tap Close");
  GUIManager::AddCanvasRaycaster(close, GUIManager::kGuideNodeOrder);
  Play("tap Close\nwait 0.6\nexpect popups []");
}

TEST_F(GuideOverlaysTest, ANodeWithACanvasOfItsOwnGetsBackExactlyItsSortingWhenLetDown) {
  Object& other = Node("Bottom/Other");
  Canvas& own = other.Add<Canvas>(SortingLayer::Foreground, 20);
  // Turned off so that both directions can be seen: the lift must switch it on for the tap to
  // land, and letting down must switch it off again.
  own.ReceivesPointer(false);
  GUIManager::AddGuideCanvasMask(other);
  GUIManager::AddCanvasRaycaster(other, GUIManager::kGuideNodeOrder);
  // Were the sorting saved again here, UI and the guide's order would replace Foreground and 20,
  // and letting down would restore the wrong values.
  GUIManager::AddCanvasRaycaster(other, GUIManager::kGuideNodeOrder);  // a second lift must not forget the first
  EXPECT_EQ(own.Layer(), SortingLayer::UI);
  EXPECT_EQ(own.Order(), GUIManager::kGuideNodeOrder);
  Play("wait 0.1\ntap Other");

  GUIManager::RemoveCanvasRaycaster(other);
  Play("wait 0.1\nnot tap Other");
  ASSERT_EQ(other.Get<Canvas>(), &own) << "its own canvas stays";
  EXPECT_EQ(own.Layer(), SortingLayer::Foreground);
  EXPECT_EQ(own.Order(), 20);
  EXPECT_TRUE(own.OverrideSorting());
  EXPECT_FALSE(own.ReceivesPointer());
}

TEST_F(GuideOverlaysTest, ANodeLetDownAndLiftedAgainInOneFrameStaysLifted) {
  Object& shop = Node("Bottom/Shop");
  GUIManager::AddGuideCanvasMask(shop);
  GUIManager::AddCanvasRaycaster(shop, GUIManager::kGuideNodeOrder);
  Play("wait 0.1");
  // No frame runs between these two calls. A removal still pending from the first must not take
  // away the canvas that the second relies on; the wait gives such a removal time to strike.
  GUIManager::RemoveCanvasRaycaster(shop);
  GUIManager::AddCanvasRaycaster(shop, GUIManager::kGuideNodeOrder);
  Play("wait 0.1\ntap Shop");
  ASSERT_TRUE(shop.Get<Canvas>());
  EXPECT_EQ(shop.Get<Canvas>()->Order(), GUIManager::kGuideNodeOrder);
  GUIManager::RemoveCanvasRaycaster(shop);
  Play("wait 0.1");
  EXPECT_FALSE(shop.Get<Canvas>()) << "a canvas the guide gave goes again";
}

TEST_F(GuideOverlaysTest, TheDialogTypesLettersNotBytesAndATapCompletesTheLineTheNextMovesOn) {
  int ended = 0;
  DialogData first;
  // Both rows share block 5, so they are two lines of one dialog, told in order.
  first.blockid = 5;
  first.content = "héllo";
  DialogData second = first;
  second.content = "ça va";
  Global::lsDialogData = {first, second};
  GUIManager::AddGuideCanvasMask(5, 125, Unowned([&ended] { ++ended; }));
  EXPECT_FALSE(MaskPart("Bubble_hand_ani"));
  // The é takes two bytes in UTF-8. A reveal by bytes would show a broken half of it between "h"
  // and "hé", while by letters there are six states, counting the empty one.
  EXPECT_EQ(Reveal(0.4), (std::vector<std::string>{"", "h", "hé", "hél", "héll", "héllo"}));

  Play("not expect sounds \"Sound/hit\"\ntap Next\nexpect sounds \"Sound/hit\"\nwait 0.1");
  // After 0.1 s the line is partly typed, and how far is left open: any beginning of it passes,
  // but the whole line does not.
  EXPECT_TRUE(std::string_view("ça va").starts_with(Said())) << "the second line has begun: " << Said();
  EXPECT_NE(Said(), "ça va");
  Play("tap Next");
  driver.RunFrames(4);
  EXPECT_EQ(Said(), "ça va") << "a tap in the middle of a line completes it";
  // Completing the last line does not end the dialog; that takes one more tap, which calls back
  // once and hides the button.
  EXPECT_EQ(ended, 0);
  Play("tap Next\nwait 0.1");
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Dialog().nextButton->Active());
}

TEST_F(GuideOverlaysTest, SkippingADialogStopsItAndCallsBackOnce) {
  int ended = 0;
  GUIManager::AddGuideCanvasMask(3, 125, Unowned([&ended] { ++ended; }));
  // The tap lands 0.02 s in, while the first line is still being typed, so Skip has a running
  // reveal to stop.
  Play("wait 0.02\ntap Skip\nwait 0.5");
  EXPECT_EQ(ended, 1);
  const std::string left = Said();
  // Called directly rather than tapped, to show that a late call after the skip neither changes
  // the text nor calls back again.
  Dialog().ClickNext();
  Dialog().ClickNext();
  Play("wait 0.5");
  EXPECT_EQ(Said(), left) << "the reveal has stopped";
  EXPECT_EQ(ended, 1);
}

TEST_F(GuideOverlaysTest, AtNoSpeedEachLineShowsWholeAndTheFirstTapMovesOn) {
  int ended = 0;
  // This first call is needed to bring up the dialog whose speed is then set; the second restarts
  // the block at that speed.
  GUIManager::AddGuideCanvasMask(3, 125, Unowned([&ended] { ++ended; }));
  Dialog().Dialogue_Speed = 0;
  GUIManager::AddGuideCanvasMask(3, 125, Unowned([&ended] { ended += 10; }));
  EXPECT_EQ(Said(), "One");
  Play("tap Next\nwait 0.05");
  EXPECT_EQ(Said(), "Two");
  Play("tap Next\nwait 0.05");
  // The two callbacks add different amounts, so the total tells them apart: 1 would be the first
  // alone, 11 both, and 10 the second alone.
  EXPECT_EQ(ended, 10) << "a block shown again replaces the first, whose action is dropped";
}

TEST_F(GuideOverlaysTest, ADimWithoutABlockTellsNothingAndNeverCallsBack) {
  int ended = 0;
  // Block 0 means no dialog: the mask still appears, but there is no line whose end could fire the
  // callback.
  GUIManager::AddGuideCanvasMask(0, 60, Unowned([&ended] { ++ended; }));
  Play("wait 1");
  ASSERT_TRUE(Mask());
  EXPECT_FALSE(MaskPart("ImageDialog"));
  EXPECT_EQ(ended, 0);
}

TEST_F(GuideOverlaysTest, AHollowedMaskLetsTapsThroughItsHoleOnly) {
  Object& sheet = GUIManager::GuideCanvas()->AddChild("Sheet");
  sheet.Stretch();
  sheet.Add<Canvas>(SortingLayer::UI, GUIManager::kGuideMaskOrder);
  auto& mask = sheet.Add<NoviceGuideMask>(Color{0, 0, 0, 0.5f});
  // Makes the sheet catch taps, without which the refusals below would prove nothing about the
  // hole.
  mask.HitTarget(true);
  Object& target = Node("Bottom/Shop");
  driver.RunFrames();
  EXPECT_FALSE(mask.HoleRect()) << "without a target it is a plain sheet";
  Play("not tap Shop");

  mask.SetTarget(&target);
  ASSERT_TRUE(mask.HoleRect());
  EXPECT_EQ(mask.HoleRect()->Size(), target.Size());
  Play("not tap Shop");  // a hole alone lets nothing through
  // The visible hole and the passage for taps are set separately, and both are needed here:
  // SetTarget cuts the hole, and this lets taps inside it through.
  mask._RaycastTarget = &target;
  Play("wait 0.05\ntap Shop\nnot tap Other");
  target.Position(target.Position() + Vec2{0, 50});
  driver.RunFrames();
  // RectOf gives the node's rectangle in the mask's own terms, so the two centres can be compared
  // after the move of 50.
  EXPECT_EQ(mask.HoleRect()->Center(), mask.RectOf(target).Center()) << "the hole follows its node";
}

}  // namespace
}  // namespace popcove
