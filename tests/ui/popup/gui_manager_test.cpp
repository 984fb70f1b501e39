/*
 * Exercises the popup manager on a scene without popups of its own: popups opened at once, popups
 * queued to show one by one, the gates that hold the queue, and the changes of scene and page.
 * Most cases name each popup by a letter, read the open ones back as a string through OnScreen,
 * and let the close actions write into the shared `closed`, so one comparison checks both which
 * popups closed and in what order.
 */
#include "engine/draw/label.h"
#include "gameplay/board/board.h"
#include "ui/popup/empty_screen_test.h"
#include "ui/popup/loading_mask.h"
#include "ui/popup/message_panel.h"

namespace popcove {
namespace {

class GUIManagerTest : public EmptyScreenTest {
 protected:
  // A notice that is known by its text, and adds that to `closed` when it closes.
  Ref<PopCommon> Open(const std::string& name) { return Named(GUIManager::addPop<PopCommon>(Note(name)), name); }
  Ref<PopCommon> Queue(const std::string& name) { return Named(GUIManager::addAutoPop<PopCommon>(Note(name)), name); }
  Action Note(std::string name) {
    return Unowned([this, name = std::move(name)] { closed += name; });
  }
  // Returns the popup it was given, so Open and Queue can set the text and keep a reference in one
  // expression.
  static PopCommon& Named(PopCommon& popup, const std::string& name) { return popup.show(name), popup; }

  // Runs frames first, so that a popup just added or closed is counted. The cast holds only while
  // each open popup is a PopCommon; with a MessagePanel open this must not be called.
  std::string OnScreen() {
    driver.RunFrames();
    std::string names;
    for (BasePop* popup : GUIManager::OpenPopups()) names += static_cast<PopCommon*>(popup)->tip->Text();
    return names;
  }

  std::string closed;
};

TEST_F(GUIManagerTest, QueuedPopupsShowOneAfterAnotherWhateverTheGatesSayByThen) {
  for (const char* name : {"A", "B", "C"}) Queue(name);
  EXPECT_EQ(OnScreen(), "A");
  // A is already showing when the gate shuts, and B and C must still follow: the gates decide
  // whether a queue starts, not whether it goes on.
  GUIManager::SetAutoPopState(false);
  Play("back");
  EXPECT_EQ(OnScreen(), "B");
  Play("wait 0.5\ntap OK");
  EXPECT_EQ(OnScreen(), "C");
  Play("expect-event PopUp_Open {\"OpenType\": \"Auto\", \"PopUpType\": \"PopCommon(Clone)\"}");
  EXPECT_EQ(closed, "AB");
}

TEST_F(GUIManagerTest, TheQueueWaitsForTheOldestOpenPopupAloneAndComesToTheFront) {
  Ref<PopCommon> oldest = Open("M");
  Ref<PopCommon> second = Open("N");
  Queue("A");
  Open("O");
  // N is not the oldest, so its end leaves A waiting. When M closes, A shows although O is still
  // open, and it comes last in the string because it lies in front.
  second->close();
  EXPECT_EQ(OnScreen(), "MO");
  oldest->close();
  EXPECT_EQ(OnScreen(), "OA");
  Play("wait 0.5\ntap OK");
  EXPECT_EQ(OnScreen(), "O");
}

TEST_F(GUIManagerTest, AHeldQueueStartsOnlyWhenAGateIsSetWithBothOpenAndNothingOnScreen) {
  GUIManager::SetAutoPopState(false);
  GUIManager::SetAutoPopStateWithGuide(false);
  Queue("A");
  GUIManager::SetAutoPopState(true);
  Open("M");
  Play("back");
  EXPECT_EQ(OnScreen(), "M") << "a guide holds the back key";
  // Both gates are open now, but M is on the screen, so the queue stays held. Closing M does not
  // start it either; only the gate set again below does.
  GUIManager::SetAutoPopStateWithGuide(true);
  Play("back");
  EXPECT_EQ(OnScreen(), "");
  GUIManager::SetAutoPopState(true);
  EXPECT_EQ(OnScreen(), "A");
}

TEST_F(GUIManagerTest, RemovingTheQueueClosesNothingAndLeavesRoomForTheNext) {
  Queue("A");
  Queue("B");
  GUIManager::RemoveAllAutoPop();
  Queue("C");
  EXPECT_EQ(OnScreen(), "C");
  Queue("D");
  EXPECT_FALSE(GUIManager::findRemove<MessagePanel>());
  EXPECT_TRUE(GUIManager::findRemoveAutoPop<PopCommon>());
  EXPECT_EQ(OnScreen(), "C");
  EXPECT_TRUE(GUIManager::findRemove<PopCommon>());
  EXPECT_EQ(OnScreen(), "");
  // A and B were dropped by RemoveAllAutoPop without running their close actions. D was never
  // shown, yet taking it out of the queue by type runs its action, and it does so before C's.
  EXPECT_EQ(closed, "DC");
}

TEST_F(GUIManagerTest, ARefusedPopupIsNotReportedButRunsItsCloseActionAndLetsTheNextShow) {
  GUIManager::addAutoPop<PopCommon>(Note("no data,"));
  // The first popup is refused because it is given no text, this one because it belongs to the
  // game scene. Neither may block the queue, so both actions run in turn.
  Queue("wrong scene")->showScene = SceneTypes::game;
  Play("wait 0.1\nexpect popups []\nnot expect-event PopUp_Open\nnot expect-event PopUp_Close");
  EXPECT_EQ(closed, "no data,wrong scene");
}

TEST_F(GUIManagerTest, APopupClosesOnceAndAnyCloseReleasesTheLauncher) {
  Open("M");
  auto& question = GUIManager::addPop<MessagePanel>(Note("closed,"));
  question.show("Sure?", Unowned([this](bool yes) { closed += yes ? "yes" : "no"; }));
  driver.RunFrames();
  EXPECT_TRUE(mainscript::StopControl);
  question.OnOkButtonClick();
  question.close();
  question.ForceClose();
  // The close action runs before the answer is passed on, and the two further closes add nothing.
  // The launcher is released although M is still open.
  EXPECT_EQ(closed, "closed,yes");
  EXPECT_FALSE(mainscript::StopControl);
  Play("expect-event PopUp_Close {\"OpenType\": \" Manual\"}\nnot expect-event PopUp_Close");
}

TEST_F(GUIManagerTest, OnlyAYesToTheBackKeysQuestionEndsTheGame) {
  GUIManager::checkSetup();
  // Back answers the open question like a refusal, and so does No. The game has to be still
  // running after both for the last round to work.
  Play(R"(back
          expect popups ["MessagePanel"]
          back
          expect popups []
          back
          wait 0.5
          tap No
          back
          wait 0.5
          expect texts "Are you sure you want to quit?"
          tap Yes
          expect running false)");
}

TEST_F(GUIManagerTest, ASceneChangeSwallowsTapsRefusesASecondAndSurvivesAnotherFade) {
  Open("M");
  Play("wait 0.5");
  GUIManager::changeScene(SceneTypes::game);
  // Refused while the first change is under way, which is why an error is expected. The scene
  // reached in the end must be game, not main.
  GUIManager::changeScene(SceneTypes::main);
  Play("expect-error have Scene is loading\nnot tap OK\nwait 1.9\nexpect scene \"empty\"");
  // A second fade starts just before the scene is due to change, and it must not cancel the change
  // that the first one still has to make.
  LoadingMask::showAndHide(1, {});
  Play("wait 0.1\nexpect scene \"game\"");
}

struct FirstPage final : BaseLayer {};
struct SecondPage final : BaseLayer {};

TEST_F(GUIManagerTest, PagesAreSwappedWhileTheScreenIsCovered) {
  const TemplateEntry first("Prefabs/FirstPage", [](Object& root) { root.Add<FirstPage>(); });
  const TemplateEntry second("Prefabs/SecondPage",
                             [](Object& root) { root.Add<SecondPage>().layer = MainLayer::Shop; });
  Ref<FirstPage> page = GUIManager::changeLayer<FirstPage>(Note("left,"));
  // The page is already open, so the same object comes back and both actions are dropped: "never"
  // must not turn up in `closed`.
  EXPECT_EQ(page, &GUIManager::changeLayer<FirstPage>(Note("never"), Note("never")));

  GUIManager::changeLayer<SecondPage>({}, Note("opened"));
  Play("wait 0.4");
  // After 0.4 seconds the old page is still current, and by 0.5 the swap is done. The leaving
  // action runs before the opening one, and the old page is destroyed, which empties the Ref.
  EXPECT_EQ(BaseLayer::LayerNow, MainLayer::Map);
  Play("wait 0.1");
  EXPECT_EQ(BaseLayer::LayerNow, MainLayer::Shop);
  EXPECT_EQ(closed, "left,opened");
  EXPECT_FALSE(page);
}

}  // namespace
}  // namespace popcove
