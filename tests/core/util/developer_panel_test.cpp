/*
 * Plays scripted sessions against the developer panel. Which tests exist depends on
 * POPCOVE_DEVELOPER: with it, the panel's buttons are pressed and their effect on save and moves
 * is checked; without it, the dumped state must not contain the panel.
 */
#include "core/util/developer_panel.h"

#include "core/scenes/global.h"
#include "engine/save/prefs.h"
#include "support/play_test.h"

namespace popcove {
namespace {

using DeveloperPanelTest = PlayTest;

#ifdef POPCOVE_DEVELOPER

TEST_F(DeveloperPanelTest, OnTheMapItStarsEveryLevelAndWipesTheSave) {
  Play("set Other.maxLevel 4\nlaunch main\nwait 3\ntap All levels\nexpect Level.001.StarsCount 3");
  EXPECT_TRUE(Prefs::HasKey(GUIAdmin::GetLevelKey(Global::nGameMaxLevel)));
  // The key after the last level must be absent, so the button may not run past the end.
  EXPECT_FALSE(Prefs::HasKey(GUIAdmin::GetLevelKey(Global::nGameMaxLevel + 1)));
  Play("tap Clear all\nexpect Level.001.StarsCount null\nexpect Other.maxLevel null");
}

TEST_F(DeveloperPanelTest, InALevelItCutsTheMoves) { Play("launch game\nwait 5\ntap Lose\nexpect moves 3"); }

#else

TEST_F(DeveloperPanelTest, PlayersNeverSeeIt) {
  EXPECT_EQ(Play("launch main\nwait 3\nstate").Dump().find("GUIAdmin"), std::string::npos);
}

#endif

}  // namespace
}  // namespace popcove
