// Where the guide's hand rests on the main screen's real buttons.
#include <algorithm>
#include <string>

#include "support/play_test.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr const char* kBar = "GUIManager/layerBottom/MainSceneBottom(Clone)/EndImage/";
constexpr const char* kSide = "GUIManager/layerPlugin/MainSceneButtons(Clone)/Right/";

class FingerPlaceTest : public PlayTest {
 protected:
  FingerPlaceTest() { Play("launch main\nwait 1"); }

  // Looked up afresh at each call because the mask comes and goes. It must be called while a guide
  // mask is up, as the results are dereferenced unchecked.
  static Object& Hand() {
    Object* hand = GUIManager::GetTransform(*Object::Find("TutorialMask(Clone)"), "Bubble_hand_ani");
    return *hand;
  }
  static Object& Part(Object& node, std::string_view name) { return *GUIManager::GetTransform(node, name); }
  // The comparisons are strict, so rectangles that merely share an edge do not overlap.
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
};

// A tab's or a side button's caption lies under its icon: through a whole tap of the hand the caption stays clear and
// the fingertip touches the icon.
TEST_F(FingerPlaceTest, OnATabOrASideButtonTheHandLeavesTheCaptionClear) {
  struct Case {
    std::string path;
    const char* icon;
    const char* caption;
  };
  for (const Case& button : {Case{std::string(kBar) + "ButtonShop", "Icon", "Text"},
                             Case{std::string(kBar) + "ButtonAncien", "Icon", "Text"},
                             Case{std::string(kSide) + "ButtonFree", "Plate", "Caption"}}) {
    SCOPED_TRACE(button.path);
    Object& node = *GUIManager::GetNodeTransformByPath(button.path);
    GUIManager::AddGuideCanvasMask(node);
    Play("wait 0.5");
    // The button's offset and flip belong to the "Pose" child, so the hand object itself stays at
    // the node's position.
    EXPECT_LT((Hand().Position() - node.Position()).Length(), 0.01f) << "the hand itself stands on the button";
    const Rect caption = Part(node, button.caption).WorldRect();
    const Rect icon = Part(node, button.icon).WorldRect();
    // Starts 100 above the icon so that the first frame's hand can lower it; were the tip to stay
    // above the icon, the upper bound below would fail.
    float lowestTip = icon.max.y + 100;
    for (int frame = 0; frame < 60; ++frame) {
      driver.RunFrames();
      const Rect hand = Part(Part(Hand(), "Pose"), "Hand").WorldRect();
      EXPECT_FALSE(Overlap(hand, caption)) << "frame " << frame;
      // The picture must span the icon's centre line on each frame, so the hand does not drift to
      // one side during the tap.
      EXPECT_TRUE(hand.min.x < icon.Center().x && icon.Center().x < hand.max.x) << "frame " << frame;
      lowestTip = std::min(lowestTip, hand.min.y);  // upside down, the fingertip is the picture's lowest edge
    }
    // At its deepest the tip lies in the upper half of the icon: past the top edge, but short of
    // the centre.
    EXPECT_GT(lowestTip, icon.Center().y);
    EXPECT_LT(lowestTip, icon.max.y);
    GUIManager::RemoveGuideCanvasMask();
    // Lets the removal take effect before the next case looks the mask up by name.
    driver.RunFrames();
  }
}

TEST_F(FingerPlaceTest, AnyOtherButtonHasTheHandUprightOnIt) {
  Object& node = *Object::Find("LevelNormal(Clone)");
  GUIManager::AddGuideCanvasMask(node);
  Play("wait 0.5");
  EXPECT_EQ(Hand().Position(), node.Position());
  // A positive vertical scale means the picture is not flipped, unlike on the tabs, and the next
  // check shows that the pose is not shifted either.
  EXPECT_GT(Part(Hand(), "Pose").WorldScale().y, 0);
  EXPECT_LT((Part(Hand(), "Pose").Position() - node.Position()).Length(), 0.01f);
  GUIManager::RemoveGuideCanvasMask();
}

}  // namespace
}  // namespace popcove
