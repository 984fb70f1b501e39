// Bubbles that change instead of vanishing: layers are peeled, shells open, and of two colours one stays behind.
#include <algorithm>

#include "gameplay/board/board.h"
#include "gameplay/board/wait_markers.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/extras/ball_extra_features.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

// A ball has to be near two points to be kept: the search runs around position, and the filter
// then drops whatever is not Breakable or lies further than kReach from cell.
std::vector<Ball*> LayeredAround(Vec2 position, Vec2 cell) {
  std::vector<Ball*> balls = Ball::FixedAround(position, Ball::kReach);
  std::erase_if(balls, [cell](Ball* ball) {
    return ball->itemKind().itemType != ItemTypes::Breakable || Distance(ball->Position(), cell) > Ball::kReach;
  });
  return balls;
}

}  // namespace

// Peels a layer or opens a shell, and the ball normally lives on. When nothing is left to appear
// it is destroyed instead; destroy() calls back here only for a count above 0, so the two cannot
// loop.
void Ball::OpenBreakableBall(ItemColor itemcolor, bool change) {
  if (!IsAlive()) return;
  const ItemKind& kind = itemKind();
  if (auto* features = kind.prefab ? Self().GetInChildren<BallExtraFeatures>() : nullptr) features->DoExtraFeatures();
  if (kind.appearBallAfterDestroyNum <= 0) return destroy();

  if (!kind.IsShell()) {
    itemKind(&kind.GetNextBallAfterDestroy());
  } else if (isDestoryByColorBoost) {
    // The true matters: a plain destroy() would see a Breakable with something still to appear and
    // call this method again without end.
    return destroy(true);
  } else if (change && (itemcolor == ItemColor::random || itemcolor == ItemColor::NONE)) {
    ChangeRandomColor();
  } else if (change) {
    DestroyPrefabs();
    SetColor(itemcolor);
  }
  // Reached only by a ball that stays on the board, so it must stop counting as one that is about
  // to go.
  WaitForDestroyComponent::Unmark(Self());
  mainscript::Instance->RemoveDestroying(*this);
}

void Ball::CheckNearBreakable() {
  for (Ball* layered : LayeredAround(Position(), CellPosition())) {
    // Set before the call, because OpenBreakableBall reads the flag to decide whether a shell is
    // destroyed outright. Without it, and with change false, a shell keeps its colour.
    if (colorBoost) layered->isDestoryByColorBoost = true;
    layered->OpenBreakableBall(itemKind().color, false);
  }
  if (colorBoost) destroy();
}

std::vector<Ball*> Ball::CheckNearBreakableExp() {
  std::vector<Ball*> opened;
  if (destroyed) return opened;
  bool hasColor = itemKind().color != ItemColor::NONE;
  for (Ball* shell : LayeredAround(Position(), CellPosition())) {
    if (shell->destroyed || !shell->itemKind().IsShell()) continue;
    // A two-coloured ball may have no colour of its own, so the colour it was hit with,
    // doubleRemoveColor, is passed on. A ball with neither destroys the shell, which is then not
    // in the returned list.
    if (hasColor || itemKind().itemType == ItemTypes::Simple2) {
      shell->OpenBreakableBall(hasColor ? itemKind().color : doubleRemoveColor, true);
      opened.push_back(shell);
    } else {
      shell->destroy(true);
    }
  }
  return opened;
}

// Leaves a ball of the other colour behind: with colours RED and BLUE and doubleRemoveColor RED,
// one RED entry is erased and a BLUE ball takes the cell. If no entry matches, the first colour
// stays.
void Ball::CreateNewBallWhileDestroy() {
  std::vector<ItemColor> remaining = itemKind().doubleColor;
  if (auto matched = std::ranges::find(remaining, doubleRemoveColor); matched != remaining.end()) {
    remaining.erase(matched);
  }
  if (remaining.empty() || remaining.front() == ItemColor::NONE) return;

  Ball& half = *Instantiate<Ball>(creatorBall::Instance->ball_hd, CellPosition(), mainscript::Instance->Balls.Get());
  half.Self().Rotation(Self().Rotation());
  half.Self().Name(Self().Name() + "-2");
  half.itemKind(creatorBall::GetItemKindByColor(remaining.front()));
  half.SetupBall(false, itemKind());
  if (square) square->Busy(&half);
  if (LevelData::GetTarget() == TargetType::Top) {
    // The half is one more target to clear, so the total grows with it, as it does for a landed
    // shot in AfterStopBall.
    half.isTarget = true;
    LevelData::AddTotalTargetCount(1);
  }
}

}  // namespace popcove
