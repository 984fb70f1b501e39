// Which bubbles a landed one matches.
#include <algorithm>

#include "core/media/sound_base.h"
#include "gameplay/board/board.h"
#include "gameplay/boosters/rocket_meter.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"

namespace popcove {
namespace {

// Both minimums include the ball the search starts from: a plain ball needs two others, a rainbow
// one needs a single neighbour.
constexpr int kSmallestGroup = 3;
constexpr int kSmallestRainbowGroup = 2;
constexpr float kMatchPopGap = 0.02f;
constexpr float kGhostPopGap = 0.01f;

ItemColor FirstOfTwoColors(const ItemKind& kind) {
  return kind.doubleColor.empty() ? ItemColor::NONE : kind.doubleColor.front();
}

}  // namespace

// Only the searching ball's colorBoost counts here; a boosted neighbour still has to match by its
// own colour.
bool Ball::ColorComparision(const Ball& n, ItemColor c) const { return colorBoost || n.itemKind().color == c; }

bool Ball::ColorComparision2(const Ball& n, ItemColor c) const {
  return colorBoost || std::ranges::count(n.itemKind().doubleColor, c) > 0;
}

// Flood fill through nearBalls. A ball that is already in the set is refused by Add, which is what
// ends the recursion when neighbours point back at each other. NONE as the colour means this
// ball's own.
void Ball::checkNextNearestColorEx(BallSet& b, ItemColor c) {
  if (c == ItemColor::NONE) c = itemKind().color;
  for (const Ref<Ball>& neighbour : nearBalls) {
    if (!neighbour || neighbour->destroyed) continue;
    Ball& n = *neighbour;
    bool hasTwoColors = n.itemKind().itemType == ItemTypes::Simple2;
    bool matches = hasTwoColors ? ColorComparision2(n, c) : n.itemKind().MatchesByColor() && ColorComparision(n, c);
    if (!matches || !b.Add(&n)) continue;

    // The flag of the ball that began the search spreads to the whole group, and has to be set
    // before the next line reads it.
    if (b.List().front()->isDestoryByColorBoost) n.isDestoryByColorBoost = true;
    // Records which colour is used up, so that CreateNewBallWhileDestroy can leave the other one.
    if (hasTwoColors) n.doubleRemoveColor = n.isDestoryByColorBoost ? FirstOfTwoColors(n.itemKind()) : c;
    // A two-coloured ball passes on just the colour it was reached by: coming from RED into RED
    // and BLUE, the search goes on for RED and ignores blue neighbours. A plain ball goes on with
    // its own colour.
    n.checkNextNearestColorEx(b, hasTwoColors ? n.doubleRemoveColor : ItemColor::NONE);
  }
}

void Ball::DestroyMatchColors() { checkNearestColor({mainscript::Instance, &mainscript::EndTurn}); }

// Collects the group around this ball and destroys it if it is large enough. The completion is run
// at once when there is nothing to destroy, and otherwise handed on with the destruction, so the
// turn can end either way.
void Ball::checkNearestColor(Action completion) {
  if (destroyed || !IsAlive()) return completion();
  mainscript& board = *mainscript::Instance;
  BallSet group;
  group.Add(this);
  checkNextNearestColorEx(group, ItemColor::NONE);
  board.countOfPreparedToDestroy = group.Count();

  if (group.Count() < (colorBoost ? kSmallestRainbowGroup : kSmallestGroup)) {
    // AfterStopBall resets the combo when bCombo is false, so a miss clears it only if neither
    // this ball nor the one it hit carries a power.
    if (powerUp == Powerups::NONE && (!targetBall || targetBall->powerUp == Powerups::NONE)) bCombo = false;
    return completion();
  }
  bCombo = true;
  board.AddOneComboCount();

  std::vector<Ball*> nearestFirst = group.List();
  Vec2 origin = (square ? square->Self() : Self()).LocalPosition();
  // Pops spread outwards, measured from the cell if there is one. At equal distance the smaller
  // sideways offset wins: (0, 1) goes before (1, 0).
  std::ranges::stable_sort(nearestFirst, {}, [origin](Ball* ball) {
    Vec2 offset = ball->Self().LocalPosition() - origin;
    return std::pair(offset.Length(), std::abs(offset.x));
  });
  if (colorBoost) SoundBase::Play(&SoundBase::itemboom, 0);
  if (!colorBoost) board.collectBubbles->ShowFlyEffect(nearestFirst);
  board.destroyBallsArray(nearestFirst, kMatchPopGap, false, {&board, [completion = std::move(completion)] {
                                                                creatorBall::Instance->GenerateColorInGame();
                                                                completion();
                                                              }});
}

// Unlike checkNearestColor this has no minimum size, so a ball without matching neighbours goes
// alone. A shell takes no part in colour matching and is destroyed by itself.
void Ball::DestroyNearestSameColor(Action completion) {
  if (destroyed) return completion();
  if (itemKind().IsShell()) return destroy(true, {}, std::move(completion));
  bool hasTwoColors = itemKind().itemType == ItemTypes::Simple2;
  // No colour has hit this ball, so its first one is taken as the one to remove and to search by.
  if (hasTwoColors) doubleRemoveColor = FirstOfTwoColors(itemKind());

  BallSet group;
  group.Add(this);
  checkNextNearestColorEx(group, hasTwoColors ? doubleRemoveColor : ItemColor::NONE);
  std::vector<Ball*> lowestFirst = group.List();
  std::ranges::stable_sort(lowestFirst, {}, [](Ball* ball) { return ball->Self().LocalPosition().y; });
  mainscript::Instance->destroyBallsArray(lowestFirst, kGhostPopGap, false, std::move(completion));
}

// When this ball has colorBoost the comparison accepts any colour, and the result is then every
// ball on the board that matches by colour.
std::vector<Ball*> Ball::FindBallsByColor(ItemColor c) const {
  std::vector<Ball*> balls = OnBoard();
  std::erase_if(balls, [&](Ball* ball) { return !ball->itemKind().MatchesByColor() || !ColorComparision(*ball, c); });
  return balls;
}

}  // namespace popcove
