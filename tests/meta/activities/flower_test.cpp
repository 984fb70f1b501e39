/*
 * Plays two wins around the top of the flower's progress, from 19 to 20 and then to 21, and checks
 * what the win panel shows and what is paid. The saved record is written before the launch, so the
 * store starts from it, and each win is forced through the game's state instead of being played
 * out on the board.
 */
#include "meta/activities/flower.h"

#include "data/records/db.h"
#include "engine/anim/rig.h"
#include "engine/draw/image.h"
#include "gameplay/board/game_event.h"
#include "meta/activities/activity_store.h"
#include "support/play_test.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// Monday the 10th of March 2025, in a period of the flower whose goal is Wednesday's, one step below its top.
class FlowerTest : public PlayTest {
 protected:
  FlowerTest() : PlayTest(ShortLevels()) {
    Play(R"(set Other.maxLevel 36
            set Other.openLevel 36
            set KEY_DBACTIVITY "{\"flower\": {\"step\": 3, \"completeDay\": 9999999, \"openCount\": 2, \"IsShowGuide\": true, \"Progress\": 19}}"
            launch game
            until settled true)");
  }

  // Static because its result goes to the base constructor, before this object exists.
  static playtest::Options ShortLevels() {
    playtest::Options options;
    options.overlay = POPCOVE_SCENARIOS "/panels/short_levels";
    return options;
  }
  void Win() {
    GameEvent::GameStatus(GameState::WinProccess);
    Play("until popups \"WinPanel\"\nwait 4");
  }
  // Needs a flower on screen, so it is used after Win().
  static FlowerCom& Shown() { return *Object::FindOfType<FlowerCom>(); }
  static int Gold() { return DB::User_->getItem(MyItemType::Gold); }
};

TEST_F(FlowerTest, ItWearsItsPeriodsKindAndPaysNothingPastItsTop) {
  int gold = Gold();
  Win();
  EXPECT_EQ(Shown().flowerState->Skin(), "BlueRose");
  Play(R"(expect popups ["WinPanel", "ShowGetItem"]
          expect-event Operation_Event {"OprationalType": 1, "TargetType": 4, "Operationstep": 20}
          back
          wait 1)");
  EXPECT_EQ(Gold(), gold + 200);
  EXPECT_EQ(DBActivity::ins().flower.Progress(), 20);

  Play("tap Next\nuntil scene \"main\"\nwait 1");
  GUIManager::changeScene(SceneTypes::game);
  Play("until settled true");
  // Measured afresh, so that the second win is judged by itself.
  gold = Gold();
  Win();
  // The count runs on to 21 while the bar stays full and its tick stays at the top, and no second
  // reward popup opens.
  EXPECT_EQ(DBActivity::ins().flower.Progress(), 21);
  EXPECT_EQ(Shown().pro->FillAmount(), 1);
  EXPECT_EQ(Shown().proTick->AnchoredPosition().y, 114);
  Play(R"(expect popups ["WinPanel"]
          not expect-event Operation_Event
          tap Next
          wait 1)");
  EXPECT_EQ(Gold(), gold);
}

}  // namespace
}  // namespace popcove
