// The pictures that explain things: the bounce shot on the level itself, and the relics.
#include <algorithm>

#include "gameplay/aim/aim_line.h"
#include "support/play_test.h"
#include "ui/guide/tutorial_bounce.h"
#include "ui/level/menu_manager.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// Opens the tip over level 6 once the board has settled, then runs two frames before looking the
// tip up.
class BounceTipTest : public PlayTest {
 protected:
  BounceTipTest() {
    Play("set Other.maxLevel 6\nset Other.openLevel 6\nlaunch game\nuntil settled true");
    MenuManager::ShowTutorialPanel("TutorialPanel_Bounce");
    driver.RunFrames(2);
    bounce = Object::FindOfType<TutorialBounce>();
  }

  // Turns null when the tip is destroyed, which the back key test checks.
  Ref<TutorialBounce> bounce;
};

TEST_F(BounceTipTest, TheHandSweepsBetweenItsTurnsAndTheRealAimLineFollowsItOffTheWall) {
  ASSERT_TRUE(bounce);
  // Both extremes start on the wrong side, so the first frame replaces them.
  float lowest = 100;
  float highest = -100;
  std::size_t mostPoints = 0;
  for (int frame = 0; frame < 300; ++frame) {
    driver.RunFrames();
    const float height = bounce->finger->Position().y - bounce->startPos.y;
    lowest = std::min(lowest, height);
    highest = std::max(highest, height);
    mostPoints = std::max(mostPoints, bounce->lastWaypoints.size());
    ASSERT_TRUE(DrawLine::Instance->draw);
  }
  // Two steps of slack let the hand turn a little before or past each limit.
  EXPECT_NEAR(highest, TutorialBounce::kHighest, 2 * TutorialBounce::kStep);
  EXPECT_NEAR(lowest, TutorialBounce::kLowest, 2 * TutorialBounce::kStep);
  EXPECT_GE(mostPoints, 3u);  // the launcher, the wall and where it lands
}

TEST_F(BounceTipTest, TheBackKeyClosesItLikeItsButtonAndTakesTheLineAway) {
  ASSERT_TRUE(bounce);
  Play("wait 0.5\nback\nwait 0.5\nexpect popups []");
  // Closing the popup is not enough: the aim line belongs to the level and would stay drawn if the
  // tip left it switched on.
  EXPECT_FALSE(DrawLine::Instance->draw);
  EXPECT_FALSE(bounce);
}

}  // namespace
}  // namespace popcove
