#include "engine/app/screen.h"
#include "engine/scene/object.h"
#include "support/play_test.h"

namespace popcove {
namespace {

constexpr float kNotch = 132;  // pixels, at the top of a 1080 by 2340 phone
constexpr float kHomeBar = 60;

struct SafeAreaTest : PlayTest {
  SafeAreaTest() : PlayTest({.screen = Vec2{1080, 2340}}) { Screen::SafeArea({{0, kHomeBar}, {1080, 2340 - kNotch}}); }

  // How far below the canvas's top edge the object's top edge is, in pixels. Hidden ones too.
  static float BelowTop(const char* canvas, const char* path) {
    const Object* whole = Object::Find(canvas);
    const Object* part = whole ? whole->FindChild(path) : nullptr;
    if (!whole || !part) return -1;
    return (whole->WorldRect().max.y - part->WorldRect().max.y) / whole->WorldRect().Size().y * Screen::Height();
  }
};

TEST_F(SafeAreaTest, TheNoticeBannerClearsTheNotch) {
  Play("launch game\nuntil settled true");
  EXPECT_NEAR(BelowTop("Notices", "SafeArea"), kNotch, 0.5f);
  EXPECT_GT(BelowTop("Notices", "SafeArea/Banner"), kNotch);
  // The board's ceiling is laid out against the top of the screen, and the level's top bar with it.
  EXPECT_NEAR(BelowTop("CanvasMenu", "Top"), 0, 0.5f);
}

}  // namespace
}  // namespace popcove
