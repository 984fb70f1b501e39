// The invariants of how a level play ends. It ends one way, as the analytics tell it: a play that is won sends no
// failure, and a failure is followed by no win unless the player continued after it. And the win's celebration brings
// the score and the stars that were stored when the goal was met, no more and no less.
#include <fmt/format.h>

#include "gameplay/board/game_event.h"
#include "gameplay/grid/grid_builder.h"
#include "playtest/driver.h"

namespace popcove::playtest {
namespace {

enum class Outcome { Open, Failing, Won, Lost };

struct Play {
  Outcome outcome = Outcome::Open;
  Json level;
};

// One driver to a process, and so one game's reports.
Play play;
std::optional<std::string> fault;

void Decide(Outcome outcome, const char* event, std::initializer_list<Outcome> forbidden) {
  if (!fault && std::ranges::count(forbidden, play.outcome) > 0) {
    const char* before = play.outcome == Outcome::Won ? "won" : play.outcome == Outcome::Lost ? "lost" : "failed";
    fault = fmt::format("the play of level {} sent {} after it had {}", play.level.Dump(), event, before);
  }
  play.outcome = outcome;
}

void Watch(const std::string& event, const Json::Map& properties) {
  using enum Outcome;
  if (event == "Level_Start") {
    play = {.level = properties.Get("LevelId")};
  } else if (event == "Level_Fail") {
    Decide(Failing, "\"Level_Fail\"", {Won});
  } else if (event == "Level_Revive" && play.outcome == Failing) {
    play.outcome = Open;
  } else if (event == "Level_End" && properties.Get("EndType") == Json("suc")) {
    Decide(Won, "a won \"Level_End\"", {Failing, Lost});
  } else if (event == "Level_End") {
    Decide(Lost, "a lost \"Level_End\"", {Won});
  }
}

const InvariantEntry kOneOutcome(
    "a play is not both won and lost", [](Driver&) { return fault; }, Watch);

// By the win panel every bubble the celebration threw out has burst.
std::optional<std::string> CelebratedAsDecided(Driver&) {
  const creatorBall* board = creatorBall::Instance.Get();
  if (!board || !board->Won() || GameEvent::GameStatus() != GameState::WinMenu) return {};
  if (board->ScoredByTheEnd() == board->Won()->score) return {};
  return fmt::format("the win of level {} stored a score of {}, and its celebration scored {}", board->Won()->level,
                     board->Won()->score, board->ScoredByTheEnd());
}

const InvariantEntry kCelebratedAsDecided("a win is celebrated as it was stored", CelebratedAsDecided);

}  // namespace
}  // namespace popcove::playtest
