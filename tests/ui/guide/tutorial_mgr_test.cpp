// The tutorials inside a level, and the spotlight that they point with.
#include "ui/guide/tutorial_mgr.h"
#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "engine/anim/rig.h"
#include "engine/draw/canvas.h"
#include "engine/draw/hole_mask.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "gameplay/board/board.h"
#include "gameplay/boosters/rocket_meter.h"
#include "support/play_test.h"
#include "ui/guide/tutorial_round_mask.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// The level launched by the fixture is also the processid of each step, which is how
// ExecuteTutorialId(kLevel) finds them. The other two are dialogue block ids, carried in a step's
// valueInt.
constexpr int kLevel = 6;
constexpr int kTip = 501;
constexpr int kPraise = 502;

// Builds a table row in memory, so a test can replace the level's steps without a file. For a
// finger step, valueStr is the name of the object to point at.
ProcessDetail Step(std::string type, int valueInt = 0, std::string valueStr = {}, bool runnext = false) {
  return {.processid = kLevel,
          .type = std::move(type),
          .valueInt = valueInt,
          .valueInt2 = 150,
          .valueStr = std::move(valueStr),
          .runnext = runnext};
}

class LevelTutorialTest : public PlayTest {
 protected:
  LevelTutorialTest() {
    Play(fmt::format("set Other.maxLevel {0}\nset Other.openLevel {0}\nlaunch game\nuntil settled true", kLevel));
    Global::lsDialogData.push_back({.blockid = kTip, .content = "Tap here"});
    Global::lsDialogData.push_back({.blockid = kPraise, .content = "Well done"});
  }

  static TutorialMgr& Tutorials() { return *Global::gTutorialMgr; }
  // ASSERT_TRUE leaves only this function when it fails, and the calling test goes on. The frames
  // run afterwards let the first step put up its mask before the test looks for it.
  void Run(std::vector<ProcessDetail> steps) {
    Tutorials().lsProcessDetails = std::move(steps);
    ASSERT_TRUE(Tutorials().ExecuteTutorialId(kLevel));
    driver.RunFrames();
  }
  // A button of the level's, which counts its taps.
  Button& Target(Object& parent, std::string name) {
    // All targets of a test add to the same counter, so taps is a total and does not tell which
    // button was hit.
    Object& node = parent.AddChild(std::move(name), {0, 100}, {120, 120});
    node.Add<Image>(kWhite);
    auto& button = node.Add<Button>();
    button.onClick.Add(Unowned([this] { ++taps; }));
    return button;
  }
  // Null when no mask is up, so the tests use the result as a yes or no as well as for comparing
  // masks.
  static Object* Mask() { return Object::Find("TutorialMask(Clone)"); }
  static bool GateOpen() { return GUIManager::isCanAutoPopGuide; }

  int taps = 0;
};

TEST_F(LevelTutorialTest, ALevelWithoutRowsHasNoTutorialAndChangesNothing) {
  Tutorials().lsProcessDetails = {Step("dialog", kTip)};
  // The only row belongs to level 7 while level 6 is asked for, so the list is not empty and the
  // refusal must come from the id.
  Tutorials().lsProcessDetails[0].processid = kLevel + 1;
  EXPECT_FALSE(Tutorials().ExecuteTutorialId(kLevel));
  driver.RunFrames();
  EXPECT_TRUE(GateOpen());
  EXPECT_FALSE(Mask());
}

TEST_F(LevelTutorialTest, StepsRunInTableOrderAndTheStartPanelWaitsForTheEnd) {
  Target(*GUIManager::GuideCanvas(), "Target");
  ProcessDetail finger = Step("finger", kTip, "Target");
  finger.desc = "bottom";  // read by the main guide only: a level's tip is always in the upper box
  Run({finger, Step("dialog", kPraise), Step("startpanel", kLevel + 1)});
  EXPECT_FALSE(GateOpen());
  ASSERT_TRUE(Mask());
  Object* tipBox = GUIManager::GetTransform(*Mask(), "Image");
  EXPECT_TRUE(tipBox && tipBox->ActiveInHierarchy());
  // The tap has to reach the button under the mask and also move the tutorial on to the praise.
  // The empty popup list proves that the start panel is held back until that dialogue is tapped
  // away.
  Play(R"(expect texts "Tap here"
          tap Target
          wait 1
          expect texts "Well done"
          expect popups []
          tap Next)");
  EXPECT_EQ(taps, 1);
  Play(R"(wait 0.5
          expect popups ["StartPanel"])");
  EXPECT_TRUE(GateOpen());
  EXPECT_FALSE(Mask());
}

TEST_F(LevelTutorialTest, ADialogThatRunsOnKeepsItsMaskAndOneThatDoesNotLeavesTheNextStepANewOne) {
  for (bool runnext : {true, false}) {
    Run({Step("dialog", kTip, {}, runnext), Step("dialog", kPraise)});
    // A Ref and not a plain pointer: it lets go of a destroyed mask, so a new one built at the
    // same address cannot pass for the old one.
    Ref<Object> first = Mask();
    Play("wait 1\ntap Next\nwait 0.1");
    ASSERT_TRUE(Mask()) << runnext;
    // With runnext true the second dialogue must reuse the first mask, with false it must have
    // another. The second step has runnext false in both rounds, so its own tap always takes the
    // mask away.
    EXPECT_EQ(first == Mask(), runnext);
    Play("wait 1\ntap Next\nwait 0.1");
    EXPECT_FALSE(Mask());
  }
}

TEST_F(LevelTutorialTest, TheSpotlightsTapWorksTheButtonRunsTheNextStepAndFreesTheShots) {
  Target(*Object::Find("CanvasMoves"), "Button");
  Run({Step("finger_round", kTip, "Button"), Step("dialog", kPraise)});
  auto* spotlight = Object::FindOfType<TutorialRoundMask>();
  ASSERT_TRUE(spotlight);
  EXPECT_TRUE(mainscript::StopControl);
  EXPECT_EQ(spotlight->Radius(), TutorialRoundMask::kButtonRadius);
  EXPECT_EQ(spotlight->clickAni->Current(), "click");
  // The finger lands on the spotlight's circle, not on the button, yet the button's counter goes
  // up by one: the spotlight hands the tap on.
  Play("expect texts \"Tap here\"\ntap Circle\nwait 1");
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(Object::FindOfType<TutorialRoundMask>());
  EXPECT_FALSE(mainscript::StopControl);
  Play("expect texts \"Well done\"");
}

TEST_F(LevelTutorialTest, ASpotlightAfterASpotlightHoldsTheShotsUntilItsOwnTap) {
  Target(*Object::Find("CanvasMoves"), "Button");
  Run({Step("finger_round", kTip, "Button"), Step("finger_round", kPraise, "Button")});
  Play("tap Circle\nwait 1\nexpect texts \"Well done\"");
  EXPECT_TRUE(Object::FindOfType<TutorialRoundMask>());
  // The first spotlight's end must not release the shots that the second now holds. Only the
  // second tap frees them, and by then the button has been worked twice, once for each spotlight.
  EXPECT_TRUE(mainscript::StopControl);
  Play("tap Circle\nwait 1");
  EXPECT_EQ(taps, 2);
  EXPECT_FALSE(Object::FindOfType<TutorialRoundMask>());
  EXPECT_FALSE(mainscript::StopControl);
  EXPECT_TRUE(GateOpen());
}

TEST_F(LevelTutorialTest, TheRocketsSpotlightFitsTheMeterAndFillsIt) {
  Object& rocket = *Object::Find("ButtonRocket");
  GUIManager::AddGuideCanvasRoundMask(0, 150, rocket);
  auto& spotlight = *Object::FindOfType<TutorialRoundMask>();
  // Measured in the mask's own space, because the meter's rectangle there can differ from its
  // local size. A height of 200 would need a radius of 100 and a click area 200 wide.
  const float side = spotlight.imageMask->RectOf(rocket).Size().y;
  EXPECT_NEAR(spotlight.Radius(), side / 2, 0.01f);
  EXPECT_NEAR(spotlight.buttonClick->Self().Size().x, side, 0.01f);
  EXPECT_FALSE(spotlight.textContent->Self().Parent()->Active());
  EXPECT_EQ(mainscript::Instance->collectBubbles->rocket->Current(), "full");
}

// Whatever a step does, the screen is given back when nothing is left to wait for.
TEST_F(LevelTutorialTest, StepsThatCannotBeShownOrHaveNothingToTellLetThePopupsGo) {
  // Each case ends the tutorial in another way: a dialogue without a block, one that would run on
  // with nothing after it, two step types that are passed over here, and a target that does not
  // exist. The dialogue before it runs on and so keeps its mask, which the last step must not
  // leave behind.
  for (const ProcessDetail& last : {Step("dialog"), Step("dialog", kPraise, {}, true), Step("cutscenes", kTip),
                                    Step("spin"), Step("finger_round", kTip, "Nowhere")}) {
    Run({Step("dialog", kTip, {}, true), last});
    Play("wait 1\ntap Next\nwait 0.1");
    // Only the runnext case puts up a second dialogue that has to be tapped away. In the others
    // the tutorial must already be over after the first tap.
    if (last.runnext) Play("wait 1\ntap Next\nwait 0.1");  // a last step that would keep its mask
    EXPECT_TRUE(GateOpen()) << last.type;
    EXPECT_FALSE(Mask()) << last.type;
    EXPECT_FALSE(Tutorials().IsRunning()) << last.type;
  }
  Play("expect-error passed over");
}

// A hidden or shut button under the mask would hold the level for good.
TEST_F(LevelTutorialTest, AHandOnAHiddenOrShutButtonIsPassedOverAndSoIsOneShutWhileItWaits) {
  Object& canvas = *GUIManager::GuideCanvas();
  Target(canvas, "Hidden").Self().Active(false);
  Target(canvas, "Shut").Interactable(false);
  Button& later = Target(canvas, "Later");
  // Hidden is step 0 and Shut step 1. Both are skipped without a tap, so the index stands at 2, on
  // Later, as soon as Run returns.
  Run({Step("finger", kTip, "Hidden", true), Step("finger", kTip, "Shut", true), Step("finger", kTip, "Later", true),
       Step("dialog", kPraise)});
  ASSERT_TRUE(Tutorials().IsRunning());
  EXPECT_EQ(Tutorials().index, 2);
  // A button that is pointed at carries a Canvas of its own while the step waits. It must be gone
  // once the step is passed over, which is checked below.
  ASSERT_TRUE(later.Self().Get<Canvas>());
  // Shut only after the step has begun, so the check made at its start cannot catch this; the
  // waiting step has to notice it and move on to index 3 with no tap counted.
  later.Enabled(false);
  Play(R"(wait 0.1
          until texts "Well done"
          not tap Later)");
  EXPECT_EQ(Tutorials().index, 3);
  EXPECT_FALSE(later.Self().Get<Canvas>());
  EXPECT_EQ(taps, 0);
}

TEST_F(LevelTutorialTest, LeavingTheLevelDuringATutorialLetsThePopupsGo) {
  Run({Step("dialog", kTip)});
  EXPECT_FALSE(GateOpen());
  // The dialogue is never tapped, so the change of scene itself has to end the tutorial and open
  // the gate. Otherwise popups would stay blocked on the map.
  GUIManager::changeScene(SceneTypes::main);
  Play("until scene \"main\"");
  EXPECT_TRUE(GateOpen());
  EXPECT_FALSE(Tutorials().IsRunning());
}

}  // namespace
}  // namespace popcove
