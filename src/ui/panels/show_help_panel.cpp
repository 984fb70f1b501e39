#include "ui/panels/show_help_panel.h"

#include "core/media/sound_base.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/grid/square.h"
#include "gameplay/level/level_data.h"
#include "ui/panels/help_items.h"

namespace popcove {
namespace {

constexpr float kShowTime = 0.5f;
constexpr float kFlightTime = 0.5f;
constexpr float kLandingScale = 0.35f;
constexpr int kMovesOfStep = 5;

Vec2 Destination(GameHelpType item) {
  if (item == GameHelpType::Step) {
    if (const Object* moves = Object::Find("Moves")) return moves->Position();
  }
  return mainscript::Instance ? mainscript::Instance->boxCatapult->Position() : Vec2{};
}

void Apply(GameHelpType item) {
  if (item == GameHelpType::Step) {
    LevelData::LimitAmount(LevelData::LimitAmount() + kMovesOfStep);
  } else if (mainscript* board = mainscript::Instance.Get()) {
    board->StartRoutine(board->SetHelpItem(item, ShowHelpPanel::UseType));
  }
}

Tween Deliver(Object& icon, GameHelpType item) {
  auto arrive = [&icon, item] {
    Apply(item);
    icon.Active(false);
  };
  Tweens::Scale(icon, kLandingScale, kFlightTime).Ease(Ease::InQuad);
  return Tweens::Move(icon, Destination(item), kFlightTime).Ease(Ease::InQuad).OnComplete({&icon, arrive});
}

}  // namespace

void ShowHelpPanel::setup() { StartRoutine(HandOut(GameEvent::lsGameHelpType)); }

Routine ShowHelpPanel::HandOut(std::vector<GameHelpType> items) {
  Tween lastFlight;
  for (GameHelpType item : items) {
    Ref<Object> icon = AddHelpItem(helpItemPre, Self(), item);
    SoundBase::Play(&SoundBase::getprop);
    co_await Seconds(kShowTime);
    lastFlight = Deliver(*icon, item);
  }
  co_await lastFlight;
  close();
}

void ShowHelpPanel::performClose() {
  BasePop::performClose();
  GameEvent::lsGameHelpType.clear();
  // A shot that was still flying when the items were bought may have won the level meanwhile.
  if (!GameEvent::HasWon()) GameEvent::GameStatus(GameState::WaitAfterClose);
}

}  // namespace popcove
