// The `bot` command: plays the running level to its end with the pointer alone, as well as it can or, given a skill
// below 1, with that share of its shots aimed and the rest fired anywhere, so that it wins with fewer stars and loses.
#include "core/scenes/global.h"
#include "engine/app/time.h"
#include "engine/draw/camera.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/board/wait_markers.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/level/level_data.h"
#include "playtest/driver.h"
#include "playtest/game/board_view.h"
#include "playtest/game/shot_choice.h"

namespace popcove::playtest {
namespace {

// No turn, wave or ending takes this long.
constexpr double kLongestPause = 45;
// Counted in a row, not in all: one thrown ball sets the count back to zero.
constexpr int kMostMisfires = 10;

// Without a name, one open popup of whichever kind is enough.
bool HasPopup(Driver& driver, std::string_view name = {}) {
  Json popups = driver.Field("popups");
  return name.empty() ? !popups.AsList().empty() : std::ranges::count(popups.AsList(), Json(name)) > 0;
}

class Bot final : public Entity {
 public:
  Bot(Driver& driver, double skill) : driver_(driver), skill_(skill) {
    Ball::OnThrew.Add({this, [this] { ++shots_; }});
    // Only rises count as grants: a change from 20 to 19 adds 0, and one from 19 to 24 adds 5.
    // Each change is measured from the one before, as lastMoves_ is replaced every time.
    LevelData::LimitAmountChange.Add(
        {this, [this](int moves) { grants_ += std::max(0, moves - std::exchange(lastMoves_, moves)); }});
  }

  Answer Play() {
    double start = Time::Now();
    for (int misfires = 0; misfires < kMostMisfires;) {
      if (!driver_.RunUntil([this] { return IsOver() || IsSettled() || IsInterrupted(); }, kLongestPause))
        return Stuck();
      if (IsOver()) {
        return {{{"won", GameEvent::HasWon()},
                 {"shots", shots_},
                 {"seconds", Time::Now() - start},
                 {"movesLeft", movesLeft_}}};
      }
      // The count rises through Ball::OnThrew and not in Shoot, so an aim that threw nothing
      // leaves it unchanged.
      int before = shots_;
      if (IsSettled()) {
        if (Answer check = CheckTurn(); !check.Ok()) return check;
        Shoot();
      } else {
        // Closing an interruption throws nothing and so counts as a misfire too: a popup that will
        // not close ends in Stuck and not in an endless loop.
        driver_.Back();
        driver_.RunSeconds(1);
      }
      misfires = shots_ == before ? misfires + 1 : 0;
    }
    return Stuck();
  }

 private:
  bool IsOver() {
    GameState status = GameEvent::GameStatus();
    if (!board_ || status == GameState::WinMenu || status == GameState::PreFailed || status == GameState::GameOver)
      return true;
    // In a bonus level the win panel is a sign of the end too, whatever the status says.
    return Global::gBonusLevelShapeId > 0 && HasPopup(driver_, "WinPanelBonus");
  }

  // By an offer, which the bot declines.
  bool IsInterrupted() {
    return GameEvent::GameStatus() == GameState::Playing && mainscript::StopControl && HasPopup(driver_);
  }

  Answer CheckTurn() {
    if (Square::waitForAnimCount != 0) return Answer::Failure("a hold is left after shot {}", shots_);
    if (WaitForDestroyComponent::AnyExists()) return Answer::Failure("a marker is left after shot {}", shots_);
    // The first count less the balls thrown plus the grants: 20 at the start, 6 thrown and 5
    // granted must leave 19. A swap is not in the sum, so it must cost no move.
    if (LevelData::LimitAmount() != firstMoves_ - shots_ + grants_)
      return Answer::Failure("the moves are off after shot {}", shots_);
    return driver_.CheckInvariants();
  }

  void Shoot() {
    HideDeveloperPanel();
    // The perfect player draws no lots for its care, so that its games stay as they were.
    bool careless = skill_ < 1 && driver_.Chance().Between(0, 1) >= skill_;
    ShotChoice choice =
        careless ? CarelessShot(driver_.Chance()) : ChooseShot(driver_.Chance(), Object::Find("SwapButton") != nullptr);
    if (choice.swapFirst) {
      // If the board does not settle after the swap, no ball is thrown and Play counts a misfire.
      driver_.Tap(Camera::WorldToScreen(board_->boxSecond->Position()));
      if (!driver_.RunUntil(IsSettled, kLongestPause)) return;
    }
    driver_.Shoot(choice.aim);
    movesLeft_ = LevelData::LimitAmount();
  }

  Answer Stuck() const {
    return Answer::Failure("stuck after shot {} in {} (hold {}, locked {}, moving {}, blocked {})", shots_,
                           NameOf(GameEvent::GameStatus()), Square::waitForAnim, mainscript::StopControl,
                           creatorBall::IsLevelMoving(), board_ && board_->block);
  }

  Driver& driver_;
  double skill_;
  Ref<mainscript> board_ = mainscript::Instance;
  // Read as the bot is built, so the level must be running by then. It has to stay above
  // lastMoves_ and movesLeft_, which start from it.
  int firstMoves_ = LevelData::LimitAmount();
  int lastMoves_ = firstMoves_;
  int movesLeft_ = firstMoves_;
  int shots_ = 0;
  int grants_ = 0;
};

Answer PlayLevel(Driver& driver, Arguments arguments) {
  // No argument means the perfect player; text that is no number becomes -1 and fails the range
  // test below.
  double skill = arguments.AtEnd() ? 1 : arguments.Number().value_or(-1);
  if (skill < 0 || skill > 1 || !arguments.AtEnd()) return Answer::BadArguments();
  if (!driver.RunUntil(IsInLevel, kLongestPause)) return Answer::Failure("no level is running");
  return Bot(driver, skill).Play();
}

const CommandEntry kBot("bot [SKILL]", PlayLevel);

}  // namespace
}  // namespace popcove::playtest
