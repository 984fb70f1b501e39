/*
 * Shows the level's goal for a second and a half between two swish sounds, then closes and moves
 * the game on to its Tutorial status.
 */
#include "ui/level/pre_play_banner.h"

#include "core/media/sound_base.h"
#include "core/scenes/global.h"
#include "core/timing/timer.h"
#include "engine/draw/label.h"
#include "gameplay/board/game_event.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

constexpr int kSweepIn = 0;
constexpr int kSweepOut = 1;
constexpr float kHandOverDelay = 0.02f;

}  // namespace

void PrePlayBanner::setup() {
  SoundBase::Play(&SoundBase::swish, kSweepIn);
  content->Text(Global::GetLevelTextDes(static_cast<int>(LevelData::GetTarget())));
  After(kShowTime, {this, &PrePlayBanner::Stop});
}

void PrePlayBanner::Stop() {
  SoundBase::Play(&SoundBase::swish, kSweepOut);
  close();
  // The status change is left to the global timer and captures nothing of the banner, which has
  // been closed by then.
  GTimer::ins().addDelayForceExecute([] { GameEvent::GameStatus(GameState::Tutorial); }, kHandOverDelay);
}

}  // namespace popcove
