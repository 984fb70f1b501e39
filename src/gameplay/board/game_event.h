#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "gameplay/board/game_state.h"

namespace popcove {

// The level's state machine. A level normally runs WaitForPopup, PrePlayBanner, Tutorial, Playing; each shot passes
// through BlockedGame; and it ends in WinProccess, WinBanner, WinMenu or in OutOfMoves, PreFailed, GameOver.
class GameEvent final : public Component {
 public:
  static inline Ref<GameEvent> Instance;

  // Loading in a scene that has no state machine.
  static GameState GameStatus() { return Instance ? Instance->gameStatus : GameState::Loading; }
  static void GameStatus(GameState status);
  // From the start of the win sequence on.
  static bool HasWon() { return Instance && Instance->winStarted; }
  // From the moment the win is stored, which in a Boss level comes before its sequence, while the boss falls.
  static bool IsWinDecided();
  // Gives the board back to the player, unless something else has taken over since the shot.
  static void Unblock();

  // Listeners never hear Tutorial or Revive, only what those turn into. While they run, GameStatus() still answers the
  // status before, and whatever they write to it is lost.
  static inline Event<GameState> OnStatus;
  static inline Event<> OnMapState;
  static inline Event<> OnEnterGame;
  static inline Event<> OnNextTurn;

  // Gifts waiting for the help panel to hand them out.
  static inline std::vector<GameHelpType> lsGameHelpType;
  // What a player is offered after failing again and again.
  static inline const std::map<int, GameHelpType> dicGameFaileHelp{{1, GameHelpType::Rocket},
                                                                   {2, GameHelpType::Rainbow}};
  // The entry nearest to the key.
  static GameHelpType FailureHelp(int key);

  static void NextTurn() { OnNextTurn.Raise(); }
  // Opens the goal banner by hand, as no automatic popup.
  static void ShowPreTutorial();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLevelFinishedLoading(const std::string& scene);

  void Change(GameState status);
  GameState React(GameState status);
  GameState HandOverFromTutorial();
  Routine WaitAfterClose();

  GameState gameStatus = GameState::Loading;
  GameState oldStatus = GameState::Loading;
  bool winStarted = false;
  RoutineHandle grace_;
};

}  // namespace popcove
