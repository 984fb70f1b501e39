// Making bubbles: the level's layout, the colours dealt to the launcher, and the help for a player who keeps failing.
#include <algorithm>

#include "core/util/list_extend.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"

namespace popcove {
namespace {

// Must stay even: the shift then keeps odd rows odd, and the layout still fits the rows that are
// shifted and one cell shorter.
constexpr int kRoundRowShift = 6;
constexpr int kWaterKind = 10;
// The palette index of each ItemColor's ghost.
constexpr std::array colorghost{23, 26, 25, 23, 27, 24, 28};
constexpr float kGhostsAbove = 2;
constexpr int kGhostsPerStep = 3;
constexpr int kBubblesPerGhost = 20;

}  // namespace

// The map uses a stride of 11 for every row, although odd rows have only 10 cells. Row 1 therefore
// reads indices 11 to 20, skips 21, and row 2 starts at 22. Entries without a kind are left out.
std::vector<creatorBall::LayoutCell> creatorBall::Layout(const LevelData::Map& pMap) {
  std::vector<LayoutCell> layout;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < columns - row % 2; ++col) {
      if (const ItemKind* kind = LevelEditorBase::THIS->KindAt(pMap[col + columns * row])) {
        layout.push_back({row, col, kind});
      }
    }
  }
  return layout;
}

// Places the layout and gathers what EaseLevel needs: the plain bubbles that may become ghosts,
// the top row, and the number placed. Centres go through their own method and count towards none
// of these. Round levels are not eased.
void creatorBall::LoadMap(const LevelData::Map& pMap) {
  bool isRound = LevelData::GetTarget() == TargetType::Round;
  std::vector<Ball*> plain;
  std::vector<Ball*> topRow;
  int placed = 0;
  for (auto [row, col, kind] : Layout(pMap)) {
    Vec2 position = GetSquare(isRound ? row + kRoundRowShift : row, col).Position();
    if (kind->itemType == ItemTypes::Center) {
      CreateCenterBall(position, *kind);
      continue;
    }
    Ball* ball = createBall(position, kind->color, false, kind);
    // Read back from the bubble, because createBall may have replaced a random kind with a
    // coloured one.
    const ItemKind& made = ball->itemKind();
    if (made.itemType == ItemTypes::Simple && !made.prefab && made.color != ItemColor::Unbreakable) {
      plain.push_back(ball);
    }
    if (row == 0) topRow.push_back(ball);
    ++placed;
  }
  if (!isRound) EaseLevel(std::move(plain), topRow, placed);
}

// Takes its own copy of the plain bubbles, as it removes those already changed. Each colour left
// in it must have an entry in colorghost, which is indexed by the colour's value.
void creatorBall::EaseLevel(std::vector<Ball*> plain, const std::vector<Ball*>& topRow, int placed) {
  const LevelEditorBase& palette = *LevelEditorBase::THIS;
  // Only the very top of the range earns the gift, a random bubble of the top row that is given
  // the water power.
  if (playerDifficultyLevel >= DIFFICULTYLEVEL && !topRow.empty()) {
    Ball* gift = ListExtend::Random(topRow);
    gift->itemKind(palette.KindAt(kWaterKind));
    gift->PowerUp(Powerups::WATER);
  }

  // At difficulty 3.5 this is ceil(1.5) = 2 steps, allowing 6 ghosts; with 100 bubbles placed the
  // other limit is 100 / 20 = 5, so 5 are tried. At 2 or below the result is zero or negative and
  // the loop does not run.
  int steps = static_cast<int>(std::ceil(playerDifficultyLevel - kGhostsAbove));
  for (int left = std::min(kGhostsPerStep * steps, placed / kBubblesPerGhost); left > 0 && !plain.empty(); --left) {
    auto pick = plain.begin() + Random::Range(0, static_cast<int>(plain.size()));
    const ItemKind& kind = (*pick)->itemKind();
    Log::Info("难度降低球颜色:{};名字:{}", NameOf(kind.color), (*pick)->Self().Name());
    // Such a pick uses up one of the tries and stays in the list.
    if (kind.itemType == ItemTypes::Extra) {
      Log::Info("特殊球不增加精灵");
      continue;
    }
    (*pick)->itemKind(palette.KindAt(colorghost[static_cast<int>(kind.color)]));
    // Removed so that the same bubble is not picked again once it is a ghost.
    plain.erase(pick);
  }
}

// Hangs the centre directly under the grid root, not among the bubbles.
void creatorBall::CreateCenterBall(Vec2 pos, const ItemKind& itemKind) {
  Instantiate(itemKind.prefab, pos, Meshes.Get());
}

// For a new ball the dealt kind replaces the one passed in. When there is no kind, or it is the
// plain random one, the colour decides: a random colour is drawn from the level's colours, and
// another is used as it is.
Ball* creatorBall::createBall(Vec2 vec, ItemColor color, bool newball, const ItemKind* itemKind) {
  if (newball) itemKind = DealKind();
  if (!itemKind || (itemKind->itemType == ItemTypes::Simple && itemKind->color == ItemColor::random)) {
    itemKind = GetItemKindByColor(color == ItemColor::random ? GetRandomColor() : color);
  }
  return CreateBallOfKind(vec, *itemKind, newball);
}

// Every colour in view comes once before any comes twice. Null when there is none, for a colour of the level.
const ItemKind* creatorBall::DealKind() {
  // A fixed shot order comes first and is used up from the front, in LevelData itself; once it is
  // empty the dealing goes by the board.
  if (std::vector<int>& order = LevelData::shotOrder; !order.empty()) {
    return LevelEditorBase::THIS->KindAt(ListExtend::Pop(order, 0));
  }
  // Held by reference, so the second check for emptiness sees what GetColorsInGame has filled in.
  const std::vector<ItemColor>& onBoard = mainscript::colorsDict;
  // The level's first bubble comes before any turn has counted the board's colours; a random colour of the level
  // would often repeat the one dealt next.
  if (onBoard.empty()) mainscript::Instance->GetColorsInGame();
  if (onBoard.empty()) return nullptr;
  if (listOrderColor.empty()) GenerateColorInGame();
  ItemColor color = listOrderColor.empty() ? ItemColor::NONE : ListExtend::Pop(listOrderColor, 0);
  // The list may have been filled several shots ago. If it deals red after the last red has left
  // the board, a random colour still there is used; NONE, from an empty list, is replaced the same
  // way.
  return GetItemKindByColor(std::ranges::count(onBoard, color) > 0 ? color : ListExtend::Random(onBoard));
}

// The kind is set before anything that depends on it, and SetupBall runs last, when power, tag,
// parent and name are in place.
Ball* creatorBall::CreateBallOfKind(Vec2 position, const ItemKind& kind, bool newball) {
  Ball& ball = *Instantiate<Ball>(ball_hd, position, MeshesBall.Get());
  Object& object = ball.Self();
  ball.itemKind(&kind);
  if (kind.itemType == ItemTypes::Extra) ball.SetPower(kind.powerUp, BoostType::None, true);
  if (kind.itemType == ItemTypes::Rotation) object.Tag(kCenterTag);
  if (kind.color == ItemColor::Unbreakable) object.Parent(Meshes->FindChild("UnbreakBall"));
  // A centre takes the tag as its whole name; other bubbles get the current number of tagged balls
  // appended.
  object.Name(ball.IsCenter() ? kCenterTag : object.Name() + std::to_string(Object::CountWithTag(kBallTag)));
  ball.SetupBall(newball, kind);
  return &ball;
}

// Starts afresh from the grid's bubbles below the ceiling, leaving out destroyed and new ones. The
// list can end up empty, which DealKind allows for.
void creatorBall::GenerateColorInGame() {
  listOrderColor.clear();
  for (Ball* ball : mainscript::Instance->GridBalls()) {
    if (ball->Destroyed() || ball->Self().Layer() == kNewBallLayer) continue;
    if (ball->Position().y < mainscript::Instance->topBorder) ball->itemKind().AddColorsTo(listOrderColor);
  }
  ListExtend::RandomSort(listOrderColor);
}

// Draws from the level's own colours, not from the board's list of the same name that DealKind and
// GetExcludeColor use.
ItemColor creatorBall::GetRandomColor() { return ListExtend::Random(LevelData::colorsDict); }

ItemColor creatorBall::GetExcludeColor(ItemColor color) {
  // A copy, so that erasing leaves the board's list intact. If no other colour remains, the
  // excluded one is returned after all.
  std::vector<ItemColor> others = mainscript::colorsDict;
  std::erase(others, color);
  return others.empty() ? color : ListExtend::Random(others);
}

void creatorBall::createRow(int j) {
  for (int col = 0; col < columns; ++col) createBall(CellPosition(j, col), ItemColor::random, false);
}

}  // namespace popcove
