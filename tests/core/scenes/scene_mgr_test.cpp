/*
 * Switches between two empty screens under the main root and checks when the old one is parked,
 * reused or destroyed. Without a listener LoadScene switches at once; with one, the new screen
 * waits for SetProgress to reach 1 or for SwitchWithFade. The fixture opens the start scene first,
 * because the root and the frame work come from there.
 */
#include "core/scenes/scene_mgr.h"

#include "core/events/dispatcher.h"
#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

const TemplateEntry kFirst("Screens/First", [](Object&) {});
const TemplateEntry kSecond("Screens/Second", [](Object&) {});

class SceneMgrTest : public EngineTest {
 protected:
  SceneMgrTest() {
    Scenes::Load("start");
    RunFrames();
  }

  // Instances carry "(Clone)" after the template's name; a screen parked elsewhere isn't found
  // here.
  Object* Shown(const std::string& name) { return SceneMgr::tfMainRoot->FindChild(name + "(Clone)"); }
};

TEST_F(SceneMgrTest, WithoutAFirstScreenNothingIsLoadedButFrameWorkRuns) {
  EXPECT_EQ(SceneMgr::tfMainRoot->ChildCount(), 0);
  int runs = 0;
  DispatcherMgr::OnceM({this, [&runs] { ++runs; }});
  RunFrames(3);
  EXPECT_EQ(runs, 1);
}

TEST_F(SceneMgrTest, AKeptScreenIsReusedAndAnotherDestroyed) {
  SceneMgr::LoadScene("Screens/First");
  Ref<Object> first = Shown("First");
  // Keeping the old screen moves it, inactive, under the save node, from where the next load of
  // that name fetches the same object.
  SceneMgr::LoadScene("Screens/Second", /*destroyOld=*/false);
  Ref<Object> second = Shown("Second");
  EXPECT_FALSE(first->Active());
  EXPECT_EQ(first->Parent(), SceneMgr::tfSaveNode.Get());

  SceneMgr::LoadScene("Screens/First");
  // Destruction takes effect as frames run, so second tests false only after this.
  RunFrames();
  EXPECT_EQ(Shown("First"), first.Get());
  EXPECT_TRUE(first->Active());
  EXPECT_FALSE(second);
}

TEST_F(SceneMgrTest, ASwitchWithAListenerWaitsForFullProgressOrAFade) {
  SceneMgr::ProgressListener listener = [](const std::string&, float) {};
  SceneMgr::LoadScene("Screens/First");
  SceneMgr::LoadScene("Screens/Second", true, listener);
  SceneMgr::SetProgress("", 0.99f);
  EXPECT_EQ(SceneMgr::sCurSceneName, "First(Clone)");
  SceneMgr::SetProgress("", 1);
  // Reporting full progress again must not switch a second time.
  SceneMgr::SetProgress("", 1);
  RunFrames();
  EXPECT_TRUE(Shown("Second") && !Shown("First"));

  SceneMgr::LoadScene("Screens/First", true, listener);
  SceneMgr::SwitchWithFade();
  // Half a second in, the fade still blocks input; by 0.7 seconds it is over.
  RunSeconds(0.5);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(*Shown("First")));
  RunSeconds(0.2);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(*Shown("First")));
  EXPECT_FALSE(Shown("Second"));
}

}  // namespace
}  // namespace popcove
