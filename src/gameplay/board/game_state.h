#pragma once

#include "engine/base/names.h"

namespace popcove {

// Who has control of the level.
enum class GameState {
  Loading,
  Map,
  PlayMenu,
  Playing,
  Highscore,
  OutOfMoves,
  GameOver,
  PreFailed,
  Pause,
  WinProccess,
  WinBanner,
  WinMenu,
  WaitForPopup,
  WaitAfterClose,
  BlockedGame,  // a shot is under way
  Tutorial,
  PrePlayBanner,
  Revive,
  ShowHelp,
};
ENUM_NAMES(GameState, Loading, Map, PlayMenu, Playing, Highscore, OutOfMoves, GameOver, PreFailed, Pause, WinProccess,
           WinBanner, WinMenu, WaitForPopup, WaitAfterClose, BlockedGame, Tutorial, PrePlayBanner, Revive, ShowHelp)

// A gift handed out during a level.
enum class GameHelpType { None, Bomb, Rainbow, Lighting, Rocket, Step, Random = 99 };
ENUM_NAMES(GameHelpType, None, Bomb, Rainbow, Lighting, Rocket, Step, Random)

}  // namespace popcove
