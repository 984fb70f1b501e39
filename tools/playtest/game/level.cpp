// What playtest tells about a level, what must hold in one, and the way straight into one.
#include <fmt/format.h>

#include "data/records/db.h"
#include "engine/app/app.h"
#include "engine/scene/scenes.h"
#include "gameplay/aim/aim_line.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/level/open_level.h"
#include "meta/lives/physical_mgr.h"
#include "playtest/driver.h"
#include "playtest/game/board_view.h"

namespace popcove::playtest {
namespace {

// More than any ripple moves a bubble.
constexpr float kOffCenter = 0.2f;

// Wraps a reader that may use the level's instances without testing them: outside a level it is
// not called and the field has no value. As the reader is a template argument, each use is a plain
// function.
template <auto read>
std::optional<Json> InLevel(Driver&) {
  if (!IsInLevel()) return std::nullopt;
  return Json(read());
}

// A chapter's own look of a kind counts as the kind.
int PaletteIndex(const Ball& ball) {
  // Kinds are told apart by address, so the ball must refer to the palette's own entry or to the
  // chapter's version of it. A kind that is not found gives 0, the same as the first entry.
  const LevelEditorBase& palette = *LevelEditorBase::THIS;
  for (int index = 0; index < std::ssize(palette.items); ++index) {
    const ItemKind& kind = palette.items[index];
    if (&kind == &ball.itemKind() || &palette.InChapter(kind, InitScript::CurrentChapter()) == &ball.itemKind())
      return index;
  }
  return 0;
}

// Each bubble is a triple of row, column and palette index. One that is already destroyed is left
// out even if its cell still holds it.
Json Bubbles() {
  Json::List bubbles;
  for (const Ref<Square>& cell : creatorBall::Instance->squares) {
    Ball* ball = cell->Busy();
    if (ball && !ball->Destroyed()) bubbles.push_back(Json::List{cell->row, cell->col, PaletteIndex(*ball)});
  }
  return bubbles;
}

Json Grid() {
  std::vector<std::vector<std::int64_t>> rows;
  Json bubbles = Bubbles();
  for (const Json& bubble : bubbles.AsList()) {
    // Needs the bubbles row by row and from left to right, since a smaller size would cut off what
    // is there. Gaps are filled with 0 and free cells at a row's end are dropped: (0,0) of kind 3,
    // (0,3) of kind 5 and (2,1) of kind 4 give "3 0 0 5", an empty line and "0 4".
    rows.resize(bubble.AsList()[0].AsInt() + 1);
    rows.back().resize(bubble.AsList()[1].AsInt());
    rows.back().push_back(bubble.AsList()[2].AsInt());
  }
  Json::List lines;
  for (const auto& row : rows) lines.push_back(fmt::format("{}", fmt::join(row, " ")));
  return lines;
}

Json Launcher() {
  Json::List kinds;
  const mainscript& board = *mainscript::Instance;
  // The ball to be shot comes first. An empty slot is skipped, so a place in the list does not
  // tell which slot it came from.
  for (const Ref<Square>& slot : {board.boxCatapult, board.boxSecond, board.boxFirst}) {
    if (slot->Busy()) kinds.push_back(PaletteIndex(*slot->Busy()));
  }
  return kinds;
}

// Not wrapped in InLevel, so it answers outside a level too.
const FieldEntry kStatus("status", [](Driver&) -> std::optional<Json> { return NameOf(GameEvent::GameStatus()); });
const FieldEntry kLevel("level", InLevel<[] { return mainscript::Instance->currentLevel; }>);
const FieldEntry kMoves("moves", InLevel<[] { return LevelData::LimitAmount(); }>);
const FieldEntry kScore("score", InLevel<[] { return creatorBall::Instance->Score(); }>);
const FieldEntry kStars("stars", InLevel<[] { return creatorBall::Instance->stars; }>);
const FieldEntry kCombo("combo", InLevel<[] { return mainscript::Instance->ComboCount(); }>);
const FieldEntry kGoal("goal", InLevel<[] {
                         return Json::List{LevelData::GetTargetCount(), LevelData::GetTotalTargetCount()};
                       }>);
const FieldEntry kBubbles("bubbles", InLevel<Bubbles>);
const FieldEntry kGrid("grid", InLevel<Grid>, FieldEntry::Shown::OnRequest);
const FieldEntry kLauncher("launcher", InLevel<Launcher>);
const FieldEntry kSettled("settled", InLevel<IsSettled>);
const FieldEntry kAiming("aiming", InLevel<[] { return DrawLine::Instance && DrawLine::Instance->draw; }>);

// Checks the link both ways, and only at rest, as a moving bubble may rightly be away from its
// cell.
std::optional<std::string> CheckCells(Driver&) {
  if (!IsSettled()) return std::nullopt;
  for (Ball* ball : Ball::OnBoard()) {
    if (ball->Self().Layer() != kBallLayer) continue;
    if (!ball->square || ball->square->Busy() != ball ||
        Distance(ball->Position(), ball->square->Position()) > kOffCenter) {
      return fmt::format("the bubble at ({:.2f}, {:.2f}) is in no cell", ball->Position().x, ball->Position().y);
    }
  }
  // Catches what the first pass cannot: if two cells hold the same bubble, its own cell agrees
  // with it, and only the other cell shows the mismatch.
  for (const Ref<Square>& cell : creatorBall::Instance->squares) {
    Ball* ball = cell->Busy();
    if (ball && (ball->square != cell || ball->Self().Layer() != kBallLayer)) {
      return fmt::format("cell ({}, {}) holds a bubble that is elsewhere", cell->row, cell->col);
    }
  }
  return std::nullopt;
}

// Works on a picture taken now, and names just the first loose bubble though there may be more.
std::optional<std::string> CheckHanging(Driver&) {
  if (!IsSettled()) return std::nullopt;
  BoardView board;
  BoardView::Cells loose = board.Loose(board.Occupied());
  if (loose.empty()) return std::nullopt;
  return fmt::format("the bubble in cell ({}, {}) hangs from nothing", board.SquareAt(loose[0]).row,
                     board.SquareAt(loose[0]).col);
}

const InvariantEntry kCells("bubbles and cells match", CheckCells);
const InvariantEntry kHanging("every bubble hangs", CheckHanging);

void EnterOpenLevel(Driver& driver) {
  Instantiate(Template("Prefabs/GlobalMaster"));
  if (App::Failure()) return;
  // A record below 1 still opens level 1.
  int level = std::max(1, DB::Other_->OpenLevel());
  InitScript::SetOpenLevel(level);
  InitScript::SetCurrentChapter(level);
  // As if from the level's start panel, which would have spent a life on it.
  PhysicalMgr::lifeInPlay = true;
  // However much chance the start-up has used, a seed deals the same level.
  Random::Seed(driver.Seed());
  // Comes last, so that the level number, the life and the seed are in place before the scene is
  // loaded.
  Scenes::Load("game");
}

const LaunchEntry kGame("game", EnterOpenLevel);

}  // namespace
}  // namespace popcove::playtest
