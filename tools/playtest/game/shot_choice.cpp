/*
 * Picks where to touch the board by simulating shots. A fan of angles is ray-cast from the
 * catapult, each end point is snapped to a free cell, and the angles that reach one cell are
 * gathered into one landing. ChooseShot lets a judge score those landings for the loaded ball and,
 * if allowed, the next one, and turns the best into an aim point. AimAtCell needs only the fan, at
 * a finer step, and CarelessShot does without both.
 */
#include "playtest/game/shot_choice.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/draw/camera.h"
#include "engine/draw/hit_test.h"
#include "gameplay/aim/aim_line.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/level/level_data.h"
#include "playtest/game/board_view.h"

namespace popcove::playtest {
namespace {

using Cells = BoardView::Cells;

// In degrees from the horizontal, on either side: the fan ends at 180 - 14 = 166.
constexpr float kFlattestAngle = 14;
constexpr float kAngleStep = 2;
// From 14 to 166 this step casts 609 rays, against at most 77 at the coarse one.
constexpr float kFineAngleStep = 0.25f;
constexpr float kBounceDislike = 0.15f;
constexpr float kSwapDislike = 0.3f;
// Breaks ties, so that seeds play differently.
constexpr float kWhim = 0.2f;
// The move limits are set by this player, so it must not see more than a person does: the chance that it overlooks a
// shot, by the number of bounces.
constexpr std::array kOverlooked{0.1f, 0.5f, 0.9f};

// In bubbles cleared.
constexpr float kGoalWorth = 12;
constexpr float kNearGoalWorth = 1.5f;
constexpr float kClimbedRowWorth = 6;
constexpr float kPowerWorth = 7;
constexpr float kLayerWorth = 1.2f;
constexpr float kPairWorth = 1;
constexpr float kBuriedGroupCost = 0.25f;
constexpr float kMissCost = 2;
// Subtracted instead of dropping the shot, so that when every landing is overlooked the best of
// them still beats the starting -1e9.
constexpr float kUnseenCost = 1000;

struct Landing {
  // The middle of the list leaves the most room for error: of 40, 42 and 44 it takes 42. The list
  // must not be empty, which FindLandings ensures.
  float SafestAngle() const { return angles[angles.size() / 2]; }

  // Ascending, and only those that get there with the fewest bounces.
  std::vector<float> angles;
  std::size_t bounces = 0;
};

bool IsGhost(const ItemKind& kind) { return kind.prefab.Name().find("ghost") != std::string::npos; }

// Where the snap would put a shot that ends there; -1 when it would be lost.
int LandingCell(const BoardView& board, Vec2 end, const Ball* struck) {
  bool isRound = LevelData::GetTarget() == TargetType::Round;
  if (!struck && (isRound || LevelData::GetTarget() == TargetType::Climb)) return -1;
  // A struck ball offers its free neighbours, a shot that struck none only the cell nearest its
  // end. If nothing free remains, the shot counts as lost.
  Cells near = struck ? board.Neighbours(BoardView::IndexOf(*struck->square)) : Cells{board.NearestCell(end)};
  std::erase_if(near, [&](int cell) { return board.BallAt(cell); });
  auto away = [&](int cell) { return Distance(board.SquareAt(cell).Position(), end); };
  return near.empty() ? -1 : *std::ranges::min_element(near, {}, away);
}

std::map<int, Landing> FindLandings(const BoardView& board, Vec2 launcher, float firstAngle, float step) {
  std::map<int, Landing> landings;
  for (float angle = firstAngle; angle <= 180 - kFlattestAngle; angle += step) {
    Ref<Ball> struck;
    std::vector<Vec2> path = DrawLine::RayCastBall(launcher, launcher + Vec2{1, 0}.Rotated(angle), struck);
    int cell = LandingCell(board, path.back(), struck.Get());
    if (cell < 0) continue;
    Landing& landing = landings[cell];
    // The path holds launcher and end besides its bends, so 4 points mean 2 bounces. A cell first
    // reached off a wall at 30 and later directly at 60 forgets the 30, and a later angle with
    // more bounces is ignored.
    if (landing.angles.empty() || path.size() - 2 < landing.bounces) landing = {{}, path.size() - 2};
    if (path.size() - 2 == landing.bounces) landing.angles.push_back(angle);
  }
  return landings;
}

// Weighs shots on one board.
class Judge {
 public:
  // Every cell starts at 1, so a plain bubble counts as one bubble cleared.
  explicit Judge(const BoardView& board) : board_(board), worth_(board.Size(), 1) {
    TargetType goal = LevelData::GetTarget();
    for (int cell = 0; cell < board.Size(); ++cell) {
      const Ball* ball = board.BallAt(cell);
      bool isPet = ball && ball->itemKind().itemType == ItemTypes::Cub;
      if (!isPet && !(ball && goal == TargetType::Boss && IsGhost(ball->itemKind()))) continue;
      worth_[cell] += kGoalWorth;
      for (int near : board.Around(cell, 2)) worth_[near] += kNearGoalWorth;
    }
    if (Object* climber = goal == TargetType::Climb ? FindClimber() : nullptr) {
      climber_ = board.NearestCell(climber->Position());
      for (int cell : board.Flood({climber_}, [&](int free) { return !board.BallAt(free); })) {
        if (board.SquareAt(cell).row > board.SquareAt(climber_).row) continue;
        // Assigned, not added: a cell near several free ones stays at 2.5 however often the flood
        // comes by.
        for (int above : board.Around(cell, 2)) worth_[above] = 1 + kNearGoalWorth;
      }
    }
  }

  float Worth(const Ball& shot, int cell) const {
    // A copy on which the shot is played out: place it, remove what it takes, then see what hangs
    // loose. Loose must run after the removals, or nothing would fall.
    BoardView::Flags occupied = board_.Occupied();
    occupied[cell] = true;
    Cells taken = Taken(shot, cell);
    float worth = taken.empty() ? MissWorth(shot, cell) : 0;
    for (int neighbour : board_.Neighbours(cell)) {
      const Ball* ball = board_.BallAt(neighbour);
      if (!ball) continue;
      if (ball->itemKind().itemType == ItemTypes::Extra) worth += kPowerWorth;
      if (!IsPeeled(ball->itemKind())) continue;
      worth += kLayerWorth;
      // A layered neighbour with nothing left to appear goes as well, and may bring others down.
      // Otherwise it earns only the layer's worth and stays.
      if (ball->itemKind().appearBallAfterDestroyNum <= 0) taken.push_back(neighbour);
    }
    if (taken.empty()) return worth;

    for (int gone : taken) {
      occupied[gone] = false;
      worth += worth_[gone];
    }
    for (int fallen : board_.Loose(occupied)) {
      occupied[fallen] = false;
      // A ghost that falls does not fly at the boss.
      const Ball* ball = board_.BallAt(fallen);
      // No ball here means the shot's own cell, which the board does not know about.
      worth += ball && IsGhost(ball->itemKind()) ? 0 : worth_[fallen];
    }
    return worth + kClimbedRowWorth * static_cast<float>(RowsClimbed(occupied));
  }

 private:
  static Object* FindClimber() {
    for (Object* object : Object::FindAllWithTag(kExtraFeaturesTag)) {
      if (!object->GetInParents<Ball>()) return object;
    }
    return nullptr;
  }

  // The addresses are compared: a kind that is its own successor never wears down.
  static bool IsPeeled(const ItemKind& kind) {
    return kind.itemType == ItemTypes::Breakable && !kind.IsShell() && &kind.GetNextBallAfterDestroy() != &kind;
  }

  Cells Group(int cell, ItemColor color) const {
    return board_.Flood({cell}, [&](int other) {
      const Ball* ball = board_.BallAt(other);
      // The landing cell is still empty, so it is let in by name. It counts towards the three: two
      // red neighbours are enough for a red shot.
      if (!ball) return other == cell;
      const ItemKind& kind = ball->itemKind();
      return kind.MatchesByColor() ? kind.color == color : std::ranges::count(kind.doubleColor, color) > 0;
    });
  }

  // What the shot itself clears, its own cell included.
  Cells Taken(const Ball& shot, int cell) const {
    auto isThere = [&](int other) {
      return other == cell || (board_.BallAt(other) && !board_.BallAt(other)->IsCenter());
    };
    Cells taken;
    if (shot.PowerUp() == Powerups::WATER) {
      taken = board_.Flood({cell}, [&](int other) { return board_.SquareAt(other).row == board_.SquareAt(cell).row; });
    } else if (shot.PowerUp() != Powerups::NONE || shot.colorBoost) {
      taken = board_.Around(cell, shot.colorBoost ? 1 : 2);
    } else if (Cells group = Group(cell, shot.itemKind().color); group.size() >= 3) {
      taken = group;
    }
    // The floods above also pass over empty cells and centre balls, which are dropped here.
    std::erase_if(taken, std::not_fn(isThere));
    return taken;
  }

  // A shot that pops nothing is best spent on making a pair, and on burying little.
  float MissWorth(const Ball& shot, int cell) const {
    float worth = -kMissCost;
    for (int neighbour : board_.Neighbours(cell)) {
      const Ball* ball = board_.BallAt(neighbour);
      if (!ball) continue;
      // One neighbour of the same colour and one of another, both worth 1, give -2 + 1 - 0.25 =
      // -1.25. The cap keeps a costly goal ball from dominating a miss.
      worth += (ball->itemKind().color == shot.itemKind().color ? kPairWorth : -kBuriedGroupCost) *
               std::min(worth_[neighbour], 2.0f);
    }
    return worth;
  }

  int RowsClimbed(const BoardView::Flags& occupied) const {
    if (climber_ < 0) return 0;
    Cells reachable = board_.Flood({climber_}, [&](int cell) { return cell == climber_ || !occupied[cell]; });
    // The smallest index stands for the topmost row, so cells must be numbered row by row. From
    // row 9 with row 6 in reach, this gives 3.
    return board_.SquareAt(climber_).row - board_.SquareAt(*std::ranges::min_element(reachable)).row;
  }

  // Not owned: the board must outlive the judge.
  const BoardView& board_;
  std::vector<float> worth_;  // of clearing each cell
  int climber_ = -1;
};

// A point in that direction that is high enough to aim at and not under a button.
Vec2 AimPoint(Vec2 launcher, float angle) {
  Vec2 point;
  // All four points lie on one ray, so the distance does not change the shot. If each is covered,
  // the last is used anyway.
  for (float distance : {3.4f, 2.7f, 2.1f, 5.0f}) {
    point = launcher + Vec2{distance, 0}.Rotated(angle);
    if (!TopGraphicAt(Camera::WorldToScreen(point))) break;
  }
  return point;
}

}  // namespace

std::optional<Vec2> AimAtCell(int row, int col) {
  Vec2 launcher = mainscript::Instance->boxCatapult->Position();
  BoardView board;
  for (const auto& [cell, landing] : FindLandings(board, launcher, kFlattestAngle, kFineAngleStep)) {
    const Square& square = board.SquareAt(cell);
    if (square.row == row && square.col == col) return AimPoint(launcher, landing.SafestAngle());
  }
  return std::nullopt;
}

ShotChoice CarelessShot(Rng& chance) {
  return {
      AimPoint(mainscript::Instance->boxCatapult->Position(), chance.Between(kFlattestAngle, 180 - kFlattestAngle))};
}

ShotChoice ChooseShot(Rng& chance, bool maySwap) {
  const mainscript& game = *mainscript::Instance;
  Vec2 launcher = game.boxCatapult->Position();
  const Ball& loaded = *game.boxCatapult->Busy();
  const Ball* next = game.boxSecond->Busy();
  // A loaded ball with a power is never swapped away.
  if (!maySwap || loaded.colorBoost || loaded.PowerUp() != Powerups::NONE) next = nullptr;

  BoardView board;
  Judge judge(board);
  float bestWorth = -1e9f;
  float bestAngle = 90;
  bool swap = false;
  for (const auto& [cell, landing] :
       FindLandings(board, launcher, kFlattestAngle + chance.Between(0, kAngleStep), kAngleStep)) {
    // The size test comes first to keep the index in range: three bounces or more are always
    // overlooked. The draw is made once per landing, so both balls share it.
    bool isOverlooked = landing.bounces >= kOverlooked.size() || chance.Between(0, 1) < kOverlooked[landing.bounces];
    for (const Ball* shot : {&loaded, next}) {
      if (!shot) continue;
      float worth = judge.Worth(*shot, cell) - kBounceDislike * static_cast<float>(landing.bounces) -
                    (shot == next ? kSwapDislike : 0) + chance.Between(0, kWhim);
      if (isOverlooked) worth -= kUnseenCost;
      if (worth <= bestWorth) continue;
      bestWorth = worth;
      bestAngle = landing.SafestAngle();
      swap = shot == next;
    }
  }
  return {AimPoint(launcher, bestAngle), swap};
}

}  // namespace popcove::playtest
