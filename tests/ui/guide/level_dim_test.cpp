#include <initializer_list>

#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "support/play_test.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// The guide's dim in a level lies over everything but the node it lifts, the board and the launcher included, and
// darkens by just the step's opacity.
struct LevelDimTest : PlayTest {
  LevelDimTest() : PlayTest({}, Guides::Shown) {}

  float Brightness(Vec2 world) {
    const Color color = driver.Display().ColorAt(Camera::WorldToScreen(world));
    return color.r + color.g + color.b;
  }
};

TEST_F(LevelDimTest, TheHandsDimCoversTheBoardByItsOpacityAndHoldsTapsOutsideTheNode) {
  // Level 7 points at the bomb over a dim of 160.
  constexpr float kOpacity = 160.0f / 255;
  Play(R"(set user_process_data "{\"processId\":1000,\"processDetailId\":0}"
          set Other.maxLevel 7
          set Other.openLevel 7
          launch game
          until texts "Tap the bomb to load it, then shoot!"
          wait 1)");
  Image& sheet = *Object::Find("TutorialMask(Clone)")->Get<Image>();
  ASSERT_NEAR(sheet.Tint().a, kOpacity, 1e-4);

  const Object* balls = Object::Find("-Meshes/-Ball");
  ASSERT_TRUE(balls && balls->ChildCount() > 0);
  const Object* bubble = &balls->Child(0);
  const std::initializer_list<std::pair<const char*, Vec2>> places{
      {"a bubble of the board", bubble->Position()},
      {"the heroine", Object::Find("Bubble_game_launcher_3D/Heroine")->Position() + Vec2{0, 0.3f}},
      {"the top bar", Object::Find("TopCanvas(Clone)/TopBar/Plate")->Position()},
  };
  std::vector<float> dimmed;
  Play("screenshot /dev/null");
  for (const auto& [name, at] : places) dimmed.push_back(Brightness(at));
  const float opacity = sheet.Tint().a;
  sheet.Alpha(0);
  Play("screenshot /dev/null");
  sheet.Alpha(opacity);
  size_t i = 0;
  for (const auto& [name, at] : places) {
    const float clear = Brightness(at);
    EXPECT_GT(clear, 0.1f) << name;
    EXPECT_NEAR(dimmed[i++], clear * (1 - kOpacity), 0.03f) << name;
  }

  Play("not tap Pause\nnot tap SwapButton\nexpect moves 25\nshoot 0 3\nwait 1\nexpect moves 25\ntap BombButton");
}

}  // namespace
}  // namespace popcove
