// Commands for trying one rule on one small board.
#include "engine/save/prefs.h"
#include "engine/scene/world.h"
#include "gameplay/board/board.h"
#include "gameplay/grid/grid_builder.h"
#include "playtest/driver.h"
#include "playtest/game/board_view.h"
#include "playtest/game/shot_choice.h"

namespace popcove::playtest {
namespace {

Answer AddBoardLine(Driver& driver, Arguments arguments) {
  // Kept between calls: each command adds one line and lays the whole text over the level's file
  // again, so "a" and then "b" leave the size line, a and b.
  static std::string text = "SIZE 11/70\n";
  text += arguments.RestAsText() + "\n";
  driver.OverlayFile(fmt::format("Levels/{}.txt", Prefs::GetInt("Other.openLevel", 1)), text);
  // Empty lists, so that these tables add nothing to the small board.
  for (const char* table : {"LevelCfgData", "LevelFreeItemData", "TutorialData"}) {
    driver.OverlayFile(fmt::format("Json/{}.json", table), "[]");
  }
  return {};
}

Answer Land(Driver& driver, Arguments arguments) {
  std::optional<double> row = arguments.Number();
  std::optional<double> col = arguments.Number();
  // The bound also keeps the casts to int below in range. Fractions are cut off: 3.7 means row 3.
  if (!row || !col || std::hypot(*row, *col) > 1000) return Answer::BadArguments();
  // A scroll that is still to come would swallow the release, even one that goes nowhere.
  auto isStill = [] { return IsSettled() && !HasRunningRoutines(*creatorBall::Instance); };
  if (!driver.RunUntil(isStill)) return Answer::Failure("the board does not settle");
  // Checked before the shot, so that a board already broken is not blamed on it.
  if (Answer check = driver.CheckInvariants(); !check.Ok()) return check;
  std::optional<Vec2> aim = AimAtCell(static_cast<int>(*row), static_cast<int>(*col));
  if (!aim) return Answer::Failure("no shot lands in ({}, {})", *row, *col);
  driver.Shoot(*aim);
  // Succeeds once the ball is on its way, without waiting for it to land.
  return mainscript::Instance->newBall ? Answer{} : Answer::Failure("the shot did not leave");
}

const CommandEntry kBoard("board LINE", AddBoardLine, CommandEntry::Needs::Nothing);
const CommandEntry kLand("land ROW COLUMN", Land);

}  // namespace
}  // namespace popcove::playtest
