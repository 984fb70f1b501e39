/*
 * Opens the start and main scenes at chosen screen sizes and checks the loading bar, the notice
 * banner and the fitting of map, dialogs and board. The start scene moves on to main by itself
 * while frames run, so objects found in it may vanish during a test. A screen size must be set
 * before the scene that is measured is opened.
 */
#include "core/scenes/loading_screen.h"

#include <gmock/gmock.h>

#include "core/scenes/base_scene.h"
#include "core/scenes/global_master.h"
#include "core/scenes/notice_banner.h"
#include "core/scenes/scene_mgr.h"
#include "core/scenes/screen_fit.h"
#include "engine/app/notices.h"
#include "engine/app/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

class LoadingScreenTest : public EngineTest {
 protected:
  void Open(std::string scene) {
    Scenes::Load(std::move(scene));
    RunFrames();
  }
};

TEST_F(LoadingScreenTest, FillsItsBarToMusicAndGoesOnToMainOnce) {
  Open("start");
  EXPECT_EQ(audio.Audible().at(0).clip, "Sound/music_start");
  EXPECT_FALSE(BaseScene::IsScene(SceneTypes::main | SceneTypes::game));

  Ref<Image> bar = Object::FindOfType<MainLoadAndStart>()->loadProgress;
  std::vector<float> shown;
  // The bar goes away with its scene, which turns the Ref false and ends the loop; the cap of 600
  // frames stops a load that never finishes from hanging the test.
  while (bar && shown.size() < 600) {
    shown.push_back(bar->FillAmount());
    RunFrames();
  }
  EXPECT_EQ(shown.at(55), 0);
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  // A held-back load stops at 0.9, and from there the bar creeps on by itself, a hundredth a frame.
  // A held-back load stops at 0.9, and from there the bar creeps on by itself, a hundredth at the end of each frame.
  auto creep = std::ranges::find(shown, SceneLoad::kReadyProgress);
  auto full = std::ranges::find_if(shown, [](float fill) { return fill >= 1; });
  ASSERT_NE(full, shown.end());
  // From 0.9 to 1 in steps of 0.01 makes ten frames.
  EXPECT_EQ(full - creep, 10);
  // Leaves out the step away from 0.9 and the one that reaches full, and compares those between.
  for (auto fill = creep + 1; fill + 1 < full; ++fill) EXPECT_NEAR(fill[1] - fill[0], 0.01f, 1e-5f);
  EXPECT_TRUE(BaseScene::IsScene(SceneTypes::main | SceneTypes::game));
  EXPECT_EQ(Object::FindAllOfType<GlobalMaster>().size(), 1u);

  RunSeconds(1);
  auto events = services.TakeEvents();
  // Other events may be reported too; exactly one of this name shows that the move to main
  // happened once.
  std::erase_if(events, [](const auto& event) { return event.name != "Start_Begin_Game"; });
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].properties.Get("IsNew").AsBool());
}

TEST_F(LoadingScreenTest, NoticesAreShownInTurnAndOutlastIt) {
  // Posted before any scene is open, so both must be kept until a banner exists to show them.
  Notices::Post("First");
  Notices::Post("Second");
  Open("start");
  const NoticeBanner& notices = *Object::FindOfType<NoticeBanner>();
  RunSeconds(5);
  EXPECT_EQ(notices.text->Text(), "First");
  EXPECT_EQ(notices.banner->Alpha(), 1);
  RunSeconds(5);
  EXPECT_EQ(notices.text->Text(), "Second");
  RunSeconds(10);
  EXPECT_FALSE(notices.banner->Active());
}

TEST_F(LoadingScreenTest, TheMapKeepsItsWidthAndDialogsTheirSizeOnEveryScreen) {
  struct Case {
    Vec2 screen;
    float background;
    float canvasStretch;
  };
  // Ratios are taken against a 1080 by 1920 screen: 2340 / 1920 is 1.219 at equal width. For 1536
  // by 2048, height over width is 1.333 against 1.778, giving 0.75 for the background and its
  // inverse, 1.333, for the canvas.
  for (auto [screen, background, stretch] :
       {Case{{1080, 1920}, 1, 1}, {{1080, 2340}, 1.219f, 1.219f}, {{1536, 2048}, 0.75f, 1.333f}}) {
    Screen::Size(screen);
    Open("main");
    EXPECT_NEAR(SceneMgr::width, 1536, 0.01);
    EXPECT_NEAR(SceneMgr::scale.min, 1, 1e-3);
    EXPECT_NEAR(SceneMgr::scale.max, stretch, 1e-3);
    EXPECT_NEAR(Object::Create("Full").Add<BGWidthMatchFull>().Self().LocalScale().x, background, 1e-3);
    // The pad variant may shrink but never grows, so 1.219 becomes 1 and 0.75 stays.
    EXPECT_NEAR(Object::Create("Pad").Add<BGWidthPadMatchFull>().Self().LocalScale().x, std::min(background, 1.f),
                1e-3);
  }
}

TEST_F(LoadingScreenTest, TheBoardIsFittedByHeightOnWideScreens) {
  // From 1920 up the size grows with the height: 6.64 * 2340 / 1920 = 8.0925. The shorter screens,
  // 1912 and 1440, share the fixed 7.8.
  for (auto [height, size] : {std::pair{1920, 6.64f}, {2340, 8.0925f}, {1912, 7.8f}, {1440, 7.8f}}) {
    Screen::Size({1080, height});
    EXPECT_NEAR(CameraSize::ForBoard(), size, 1e-3) << height;
  }
}

}  // namespace
}  // namespace popcove
