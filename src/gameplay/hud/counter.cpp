/*
 * Polls the figure chosen by the object's name every frame and rewrites the label only when the
 * text differs, so nothing has to announce a change. The name is read once, in Start. "Moves" also
 * raises an alarm when few are left, and "Target" puts up a message when the goal has no text to
 * show.
 */
#include "gameplay/hud/counter.h"

#include <algorithm>

#include "core/media/sound_base.h"
#include "data/records/db.h"
#include "engine/anim/clip_player.h"
#include "engine/draw/label.h"
#include "engine/scene/template.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

constexpr int kFewMoves = 5;
constexpr Color kAlarmRed = Color::Hex(0xff2038);

// An empty result stands for a goal without a figure, and is what makes Update put up the message.
std::optional<std::string> GoalText() {
  int count = LevelData::GetTargetCount();
  int total = LevelData::GetTotalTargetCount();
  switch (LevelData::GetTarget()) {
    case TargetType::Top:
      // Shows what is left to do and stops at zero: 7 of 6 still gives 0.
      return std::to_string(std::max(0, total - count));
    case TargetType::Round:
      // Any count above 1 still reads "1/1".
      return std::to_string(std::clamp(count, 0, 1)) + "/1";
    case TargetType::RescuePets:
      return std::to_string(count) + "/" + std::to_string(total);
    // The last blow may deal more than the health left, but the bar never shows more than the whole.
    case TargetType::Boss:
      return std::to_string(std::min(count, total)) + "/" + std::to_string(total);
    case TargetType::Climb:
      return std::to_string(total);
    default:
      return std::nullopt;
  }
}

}  // namespace

void Counter::Start() {
  label = Get<Label>();
  objName = Self().Name();
}

void Counter::Update() {
  std::optional<std::string> text = CurrentText();
  if (text && *text != label->Text()) {
    // An empty label is being filled for the first time, which is not a change worth a bump.
    if (bump && !label->Text().empty()) bump->Play();
    label->Text(std::move(*text));
  }
  if (objName == "Moves") WarnOfFewMoves();
  // The exchange is reached only when the other conditions hold, so the flag is set exactly when
  // the message is created, and only one is created per counter.
  if (objName == "Target" && !text && !std::exchange(dispMsg, true)) Instantiate(Template("Level/NoCubsMessage"));
}

std::optional<std::string> Counter::CurrentText() const {
  if (objName == "Moves") return std::to_string(LevelData::LimitAmount());
  if (objName == "Target") return GoalText();
  // The win moves the open level on while its panel still shows the level that was played.
  if (objName == "Level") {
    return "Level " +
           std::to_string(mainscript::Instance ? mainscript::Instance->currentLevel : DB::Other_->OpenLevel());
  }
  if (objName == "Score" || objName == "Scores") {
    // Reads 0 while there is no grid builder.
    return std::to_string(creatorBall::Instance ? creatorBall::Instance->Score() : 0);
  }
  if (objName == "PriceRefill") return std::to_string(LevelEditorBase::THIS->CostIfRefill);
  if (objName == "FailedExtraMoves") return "+" + std::to_string(LevelEditorBase::THIS->ExtraFailedMoves);
  return std::nullopt;
}

void Counter::WarnOfFewMoves() {
  // Exactly five moves already count as few.
  if (LevelData::LimitAmount() > kFewMoves || GameEvent::GameStatus() != GameState::Playing) return;
  label->Tint(kAlarmRed);
  label->Outline(kWhite, label->OutlineWidth());
  auto* pulse = Get<ClipPlayer>();
  // This runs every frame, so the pulse and its sound start again only when the last pulse is
  // over. Without a clip player only the colours change.
  if (!pulse || pulse->IsPlaying()) return;
  pulse->Play();
  SoundBase::Play(&SoundBase::alert);
}

}  // namespace popcove
