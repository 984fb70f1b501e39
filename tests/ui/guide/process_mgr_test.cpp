/*
 * Runs guide steps from small hand-written tables and checks what each leaves behind: the mask,
 * the lifted button, the popup gate, the position and the saved place. After the launch a test
 * moves the guide on by taps, by a trigger with a value, or by running the current step directly
 * when its row has no condition. Two rules run through the cases. A step with runnext hands over
 * to the next one at once, even across processes, while a step without it leaves the next to wait
 * for a trigger of its own.
 */
#include "ui/guide/process_mgr.h"

#include "core/types/items.h"
#include "data/records/db.h"
#include "data/records/level.h"
#include "data/records/user.h"
#include "engine/draw/canvas.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "ui/guide/guide_test.h"

namespace popcove {
namespace {

// Parsing has to keep an empty condition apart from a missing one: the first matches whatever the
// trigger and value, the second matches nothing, not even an empty trigger.
TEST(ProcessDetailTest, ARowRunsAtAnyTriggerWhenItsConditionIsEmptyAndAtNoneWithoutIt) {
  struct Case {
    const char* row;
    const char* trigger;
    int value;
    bool runs;
  };
  // A named condition needs both parts to agree: "map" with 3 runs at map 3, but not at map 2 or
  // ancient 3. The last row shows that a value left out matches 0.
  const Case cases[] = {
      {R"({"condition": ""})", "map", 9, true},
      {R"({"condition": ""})", "scenestart", 0, true},
      {R"({})", "map", 0, false},
      {R"({})", "", 0, false},
      {R"({"condition": "map", "value": 3})", "map", 3, true},
      {R"({"condition": "map", "value": 3})", "map", 2, false},
      {R"({"condition": "map", "value": 3})", "ancient", 3, false},
      {R"({"condition": "scenestart"})", "scenestart", 0, true},
  };
  for (const Case& c : cases) {
    std::optional<ProcessDetail> step = ParseJson<ProcessDetail>(c.row);
    ASSERT_TRUE(step) << c.row;
    EXPECT_EQ(step->Matches(c.trigger, c.value), c.runs) << c.row << " at " << c.trigger << " " << c.value;
  }
}

// The launch itself fires scenestart and so runs process 1. Process 2 waits for map 3, which
// leaves the screen free after the tap.
TEST_F(GuideTest, ANewPlayerIsLedToTheShopOnTheFirstStartOfItsSceneAndTheTapMovesOn) {
  Launch(R"([{"processid": 1, "sceneId": 7}, {"processid": 2, "sceneId": 7}])",
         R"([{"processid": 1, "condition": "scenestart", "value": 0, "type": "finger", "valueInt": 1,
              "valueInt2": 150, "valueStr": "Bottom/Shop"},
             {"processid": 2, "condition": "map", "value": 3, "type": "dialog", "valueInt": 2}])");
  ASSERT_TRUE(Mask());
  EXPECT_TRUE(MaskPart("Bubble_hand_ani"));
  EXPECT_FALSE(MaskPart("ImageDialog"));
  // valueInt2 is the dim's opacity out of 255, so 150 gives an alpha of about 0.59.
  EXPECT_NEAR(Mask()->Get<Image>()->Tint().a, 150.0f / 255, 1e-4);
  Play("expect texts \"Tap the shop.\"\nnot tap Other");
  // The step lifts the button over the dim with a canvas put on the button itself. That canvas
  // must go when the step ends, or the button would stay above later masks.
  const Canvas* lift = Node("Bottom/Shop").Get<Canvas>();
  ASSERT_TRUE(lift);
  EXPECT_TRUE(lift->OverrideSorting());
  EXPECT_EQ(lift->Order(), GUIManager::kGuideNodeOrder);
  EXPECT_FALSE(GateOpen());

  Play("tap Shop\nwait 0.1");
  EXPECT_FALSE(Mask());
  EXPECT_FALSE(Node("Bottom/Shop").Get<Canvas>());
  EXPECT_TRUE(GateOpen()) << "the process has ended";
  // The saved place is already the first step of the next process, though nothing has triggered it
  // yet.
  EXPECT_EQ(Saved(), R"({"processId":2,"processDetailId":0})");

  // Process 2 needs both the map trigger and the value 3. Each of the first two calls misses one
  // of them, and only the last fits.
  Guide().CheckAndExecuteProcessDetail(StepTrigger::Map, 2);
  EXPECT_FALSE(Mask()) << "another level";
  Guide().CheckAndExecute(kSceneIndex);
  EXPECT_FALSE(Mask()) << "another trigger";
  Guide().CheckAndExecuteProcessDetail(StepTrigger::Map, 3);
  EXPECT_TRUE(MaskPart("ImageDialog"));
}

// An unmarked hand leaves ImageDialog down. The mark moves the tip into that bubble, the one
// dialog steps use, and Image stays down instead.
TEST_F(GuideTest, AHandStepMarkedBottomTellsItsTipInTheLowerBubble) {
  Launch(R"([{"processid": 1, "sceneId": 7}])",
         R"([{"processid": 1, "condition": "", "type": "finger", "valueInt": 4, "valueStr": "Bottom/Other",
              "desc": "bottom"}])");
  EXPECT_TRUE(MaskPart("Bubble_hand_ani"));
  EXPECT_FALSE(MaskPart("Image"));
  ASSERT_TRUE(MaskPart("ImageDialog"));
  Play("expect texts \"Below the hand.\"");
}

// The row of process 2 has no condition, so only the runnext before it can start it.
TEST_F(GuideTest, AStepWithRunnextRunsTheNextProcessAtOnceUnderTheSameMask) {
  Launch(R"([{"processid": 1, "sceneId": 7}, {"processid": 2, "sceneId": 7}])",
         R"([{"processid": 1, "condition": "", "type": "dialog", "valueInt": 3, "runnext": true},
             {"processid": 2, "type": "dialog", "valueInt": 2}])");
  // Held as a Ref to tell the same mask from a new one: if the mask were destroyed and built
  // again, Mask() would find the new one but this would be null.
  Ref<Object> mask = Mask();
  ASSERT_TRUE(mask);
  TapThroughDialog(2);
  EXPECT_EQ(Position(), "2.0");
  EXPECT_TRUE(mask) << "the dim stays between the two";
  EXPECT_FALSE(GateOpen());
  Play("until texts \"Hello there\"");

  TapThroughDialog(1);
  EXPECT_FALSE(Mask());
  EXPECT_TRUE(GateOpen());
  // The end of the guide reads as no current process and a saved id one past the last, here 3.
  EXPECT_EQ(Guide().currentProcess, nullptr);
  EXPECT_EQ(Saved(), R"({"processId":3,"processDetailId":0})");
}

TEST_F(GuideTest, WithoutRunnextTheNextProcessWaitsForItsTriggerAndARowWithoutConditionForNone) {
  Launch(R"([{"processid": 1, "sceneId": 7}, {"processid": 2, "sceneId": 7}])",
         R"([{"processid": 1, "condition": "", "type": "dialog", "valueInt": 2},
             {"processid": 2, "type": "dialog", "valueInt": 3}])");
  TapThroughDialog(1);
  EXPECT_FALSE(Mask());
  EXPECT_TRUE(GateOpen());
  // The empty trigger is tried as well, since a missing condition must not pass for an empty one.
  for (std::string_view trigger : {StepTrigger::SceneStart, StepTrigger::Map, std::string_view{}})
    Guide().CheckAndExecuteProcessDetail(trigger, 0);
  Guide().CheckAndExecute(kSceneIndex);
  EXPECT_FALSE(Mask());
  EXPECT_EQ(Position(), "2.0");
}

// A process of type 1 begins again after a restart; any other carries on at its step.
class GuideRestartTest : public GuideTest, public testing::WithParamInterface<int> {};

TEST_P(GuideRestartTest, TheSavedStepIsKeptOrTakenBackToTheStartByTheProcessType) {
  // Must be stored before the launch, which is when the guide reads it.
  OldDataManager::SetUserProcessData(R"({"processId":1,"processDetailId":2})");
  const int type = GetParam();
  Launch(
      R"([{"processid": 1, "sceneId": 7, "type": )" + std::to_string(type) + "}]",
      R"([{"processid": 1, "type": "dialog"}, {"processid": 1, "type": "dialog"}, {"processid": 1, "type": "dialog"}])");
  // No row has a condition, so nothing runs at the launch and this is the place just as it was
  // loaded: type 1 goes from 1.2 back to 1.0, type 0 stays at 1.2.
  EXPECT_EQ(Position(), type == 1 ? "1.0" : "1.2");
  EXPECT_EQ(Saved(), R"({"processId":1,"processDetailId":2})") << "rewritten only by the next step";
}

INSTANTIATE_TEST_SUITE_P(Types, GuideRestartTest, testing::Values(0, 1));

// Who leaves the guide that pays level 5's gold after its first step, with the gold taken but the guide's hand not yet
// passed, gives that gold back at the next start, so that the guide can pay it again; and only once, since the level's
// stored record no longer says it was paid. Past the hand, the tap that paid also moved the guide on: the gold stays.
struct GoldCase {
  // Used as the process name in the table; the gold is given back only under the name "gold".
  const char* name;
  int type;
  // Saved index into the test's three rows: 0 is the opening dialog, 1 the hand, 2 the step after
  // the hand's tap.
  int step;
  bool givesBack;
};

class GoldGuideTest : public GuideTest, public testing::WithParamInterface<GoldCase> {};

TEST_P(GoldGuideTest, LeavingTheGoldGuideHalfWayGivesItsGoldBackOnce) {
  const GoldCase& c = GetParam();
  // The state of a player who has been paid: 120 gold, and a level 5 record that says its reward
  // was taken.
  Play(fmt::format(R"(set user_process_data "{{\"processId\":1,\"processDetailId\":{}}}"
                      set User.items.Gold 120
                      set Level.levelInfoData "{{\"l5\": {{\"starCount\": 3, \"isGetRewards\": 1}}}}")",
                   c.step));
  // The scene id is not the fixture's 7, and the first row waits for map 6, so the launch runs no
  // step and only the start-up handling is seen.
  const std::string processes =
      fmt::format(R"([{{"processid": 1, "name": "{}", "type": {}, "sceneId": 1}}])", c.name, c.type);
  const std::string steps = R"([{"processid": 1, "condition": "map", "value": 6, "type": "dialog", "valueInt": 2},
                                {"processid": 1, "type": "finger", "valueStr": "Bottom/Shop", "runnext": true},
                                {"processid": 1, "type": "dialog", "valueInt": 2}])";
  Launch(processes, steps);
  // Giving back takes 50 gold off: 120 becomes 70.
  const int gold = c.givesBack ? 70 : 120;
  EXPECT_EQ(DB::User_->getItem(MyItemType::Gold), gold);
  // Reads the stored text, because that is what the next start goes by. If the record still said 1
  // there, the gold would be taken a second time.
  const std::optional<Json> stored = Json::Parse(Play("get Level.levelInfoData")["value"].AsText());
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["l5"]["isGetRewards"].AsInt(), c.givesBack ? 0 : 1) << "as stored";
  // As at the next start, before the guide has moved on.
  Guide().Init();
  // The second start must leave 70, not take it down to 20.
  EXPECT_EQ(DB::User_->getItem(MyItemType::Gold), gold);
  EXPECT_EQ(Position(), c.type == 1 ? "1.0" : "1.1");
}

// Only the first case gives the gold back. Each of the others differs from it in one thing: the
// step, the type or the name.
INSTANTIATE_TEST_SUITE_P(Guides, GoldGuideTest,
                         testing::Values(GoldCase{"gold", 1, 1, true}, GoldCase{"gold", 1, 2, false},
                                         GoldCase{"gold", 1, 0, false}, GoldCase{"gold", 0, 1, false},
                                         GoldCase{"relics", 1, 1, false}),
                         [](const testing::TestParamInfo<GoldCase>& info) {
                           // Builds names such as goldType1Step1. GoogleTest needs them unique and
                           // free of spaces and punctuation.
                           return std::string(info.param.name) + "Type" + std::to_string(info.param.type) + "Step" +
                                  std::to_string(info.param.step);
                         });

// Process 1 has no rows and is passed over. Id 3 is missing from the table, so the guide ends
// there although 4 exists.
TEST_F(GuideTest, ProcessesWithoutStepsArePassedAndAGapInTheIdsEndsTheChain) {
  Launch(R"([{"processid": 1, "sceneId": 7}, {"processid": 2, "sceneId": 7}, {"processid": 4, "sceneId": 7}])",
         R"([{"processid": 2, "type": "dialog", "valueInt": 2}, {"processid": 4, "condition": "", "type": "dialog"}])");
  EXPECT_EQ(Position(), "2.0");
  EXPECT_EQ(Saved(), R"({"processId":2,"processDetailId":0})") << "saved past the empty one at once";

  // The row has no condition, so no trigger would start it and the test runs it directly.
  Guide().ExecuteProcessDetail(Guide().GetCurrentProcessDetail());
  TapThroughDialog(1);
  EXPECT_EQ(Guide().currentProcess, nullptr);
  EXPECT_EQ(Saved(), R"({"processId":3,"processDetailId":0})");
  // Process 4 has an empty condition and would run at this trigger if the guide ever stood on it.
  Guide().CheckAndExecute(kSceneIndex);
  EXPECT_FALSE(Mask()) << "process 4 is never reached";
}

// Both bad hands are passed within the launch, 1.0 to 1.1 to 1.2. Without their runnext the dialog
// would never start, as its row has no condition.
TEST_F(GuideTest, AHandStepOnAMissingOrHiddenNodeIsSkippedAndItsRunnextFollowed) {
  Launch(R"([{"processid": 1, "sceneId": 7}])",
         R"([{"processid": 1, "condition": "", "type": "finger", "valueStr": "Bottom/Gone", "runnext": true},
             {"processid": 1, "type": "finger", "valueStr": "Hidden", "runnext": true},
             {"processid": 1, "type": "dialog", "valueInt": 2}])");
  EXPECT_TRUE(driver.ExpectError("Bottom/Gone"));
  EXPECT_TRUE(driver.ExpectError("Hidden"));
  EXPECT_EQ(Position(), "1.2");
  Play("until texts \"Hello there\"");
  EXPECT_FALSE(MaskPart("Bubble_hand_ani"));
}

// A hand must never hold the screen on a button that takes no tap: it waits for the screen to play back what happened,
// passes over a button that is shut by then, and lets go of one that is shut while it waits.
TEST_F(GuideTest, AHandWaitsForThePlaybackAndPassesOverAButtonThatTakesNoTap) {
  // Stands for a screen still playing back. It is a different flag from the guide's own gate, and
  // it is cleared before the launch so that the first hand already finds it.
  GUIManager::isCanAutoPop = false;
  Launch(R"([{"processid": 1, "sceneId": 7}])",
         R"([{"processid": 1, "condition": "", "type": "finger", "valueInt": 1, "valueStr": "Bottom/Shop",
              "runnext": true},
             {"processid": 1, "type": "finger", "valueInt": 1, "valueStr": "Bottom/Other", "runnext": true},
             {"processid": 1, "type": "dialog", "valueInt": 2}])");
  ASSERT_TRUE(Mask()) << "the screen is held while it plays back";
  EXPECT_FALSE(MaskPart("Bubble_hand_ani"));
  EXPECT_FALSE(MaskPart("Image"));
  Play("wait 1");
  EXPECT_EQ(Position(), "1.0");

  // Shut while the hand is still waiting, so the button's state has to be checked after the wait,
  // not only when the step begins.
  Node("Bottom/Shop").Get<Button>()->Enabled(false);
  GUIManager::SetAutoPopState(true);
  Play("wait 0.1");
  EXPECT_EQ(Position(), "1.1") << "the shut shop is passed over";
  EXPECT_FALSE(Node("Bottom/Shop").Get<Canvas>());
  ASSERT_TRUE(MaskPart("Bubble_hand_ani"));
  EXPECT_TRUE(Node("Bottom/Other").Get<Canvas>());

  // The shop was shut by disabling the button, this one by making it not interactable; both count
  // as taking no tap. The button is already lifted here, so the running step has to notice the
  // change.
  Node("Bottom/Other").Get<Button>()->Interactable(false);
  Play("wait 0.1");
  EXPECT_EQ(Position(), "1.2") << "the button shut under the hand is let go";
  EXPECT_FALSE(Node("Bottom/Other").Get<Canvas>());
  Play("until texts \"Hello there\"");
  EXPECT_FALSE(MaskPart("Bubble_hand_ani"));
}

// The first picture has steps after it in its process and is held back. The second is the last row
// of process 1 and may show as soon as it is reached.
TEST_F(GuideTest, APictureAtTheEndOfAProcessShowsAtOnceAndOneInTheMiddleWaitsForItsEnd) {
  Launch(R"([{"processid": 1, "sceneId": 7}, {"processid": 2, "sceneId": 7}])",
         R"([{"processid": 1, "condition": "", "type": "Img", "valueStr": "TestPicture"},
             {"processid": 1, "type": "dialog", "valueInt": 2, "runnext": true},
             {"processid": 1, "type": "Img", "valueStr": "TestPicture"},
             {"processid": 2, "type": "dialog", "valueInt": 2}])");
  EXPECT_TRUE(GUIManager::popIsEmpty()) << "held back while the process runs";
  // The dialog has no condition, so it is run by hand; its runnext then leads to the closing
  // picture.
  Guide().ExecuteProcessDetail(Guide().GetCurrentProcessDetail());
  TapThroughDialog(1);
  EXPECT_EQ(Position(), "2.0");
  // The two pictures come up one at a time: closing one brings the other, and only the second
  // Close leaves no popup.
  Play(
      "expect popups [\"TutorialPanel\"]\ntap Close\nwait 0.6\nexpect popups [\"TutorialPanel\"]\ntap Close\nwait 0.6");
  EXPECT_TRUE(GUIManager::popIsEmpty());
}

// Unlike Img, this type does not wait for the process to end: the gate opens and the panel shows
// while a dialog still follows at 1.1.
TEST_F(GuideTest, AnEndingPictureOpensTheScreenAndShowsAtOnceInTheMiddleOfAProcess) {
  Launch(R"([{"processid": 1, "sceneId": 7}])",
         R"([{"processid": 1, "condition": "", "type": "ImgEnd", "valueStr": "TestPicture"},
             {"processid": 1, "type": "dialog", "valueInt": 2}])");
  EXPECT_TRUE(GateOpen());
  Play("expect popups [\"TutorialPanel\"]");
  EXPECT_EQ(Position(), "1.1");
}

TEST_F(GuideTest, AHandOnARelicBuildingHoldsTheRelicMapStill) {
  // The raw string needs a delimiter of its own, because the node name ends in a bracket followed
  // by a quote, which would close a plain one. The row has no condition, so the step waits until
  // the map and the building below exist.
  Launch(R"([{"processid": 1, "sceneId": 7}])",
         R"json([{"processid": 1, "type": "finger", "valueStr": "Anicent_Building(Clone)"}])json");
  Object& canvas = *GUIManager::GuideCanvas();
  auto view = kit::ScrollArea(canvas.AddChild("AncientMap(Clone)"), "Scroll View", {}, {400, 400}, {900, 2000});
  // The building must take taps, or the hand would pass over it as it does over a shut button.
  kit::Tappable(kit::Group(canvas, "Anicent_Building(Clone)", {0, 300}, {100, 100}));
  // Shows that the view could scroll both ways before the step, so the later checks measure what
  // the step did.
  ASSERT_TRUE(view->horizontal && view->vertical);
  Guide().ExecuteProcessDetail(Guide().GetCurrentProcessDetail());
  EXPECT_FALSE(view->horizontal);
  EXPECT_FALSE(view->vertical);
}

// What is left on screen after the first step, and where the guide stands.
struct EndCase {
  const char* name;
  const char* steps;
  // In the form of Position(): "1.1" stands on the second row, "2.0" is past the only process.
  const char* position;
  bool maskUp;
  bool gateOpen;
};

class GuideEndTest : public GuideTest, public testing::WithParamInterface<EndCase> {};

// The first row runs at the launch through its empty condition. With runnext the following dialog
// keeps the mask up and the gate shut; a last step has nothing to hand over to, so its runnext
// must not keep either.
TEST_P(GuideEndTest, NoStepHoldsTheScreenWithNothingToWaitFor) {
  Launch(R"([{"processid": 1, "sceneId": 7}])", GetParam().steps);
  EXPECT_EQ(Position(), GetParam().position);
  EXPECT_EQ(Mask() != nullptr, GetParam().maskUp);
  EXPECT_EQ(GateOpen(), GetParam().gateOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GuideEndTest,
    testing::Values(
        // Without a block there is nothing to tell: the step ends at once and takes its dim with it.
        EndCase{"DialogWithoutBlock",
                R"([{"processid": 1, "condition": "", "type": "dialog", "valueInt2": 200},
                    {"processid": 1, "type": "dialog", "valueInt": 2}])",
                "1.1", false, false},
        EndCase{"DialogWithoutBlockChained",
                R"([{"processid": 1, "condition": "", "type": "dialog", "runnext": true},
                    {"processid": 1, "type": "dialog", "valueInt": 2}])",
                "1.1", true, false},
        EndCase{
            "UnknownType",
            R"([{"processid": 1, "condition": "", "type": "wave"}, {"processid": 1, "type": "dialog", "valueInt": 2}])",
            "1.1", false, true},
        EndCase{"UnknownTypeChained",
                R"([{"processid": 1, "condition": "", "type": "wave", "runnext": true},
                    {"processid": 1, "type": "dialog", "valueInt": 2}])",
                "1.1", true, false},
        EndCase{"LastStepWithRunnext", R"([{"processid": 1, "condition": "", "type": "dialog", "runnext": true}])",
                "2.0", false, true},
        EndCase{"LastStepClosesPanels", R"([{"processid": 1, "condition": "", "type": "closepanel", "runnext": true}])",
                "2.0", false, true}),
    [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

}  // namespace
}  // namespace popcove
