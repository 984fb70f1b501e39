/*
 * Waits until the level has a goal and then shows its picture; a boss goal leaves the image alone.
 */
#include "gameplay/hud/target_icon.h"

#include "engine/draw/image.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/open_level.h"

namespace popcove {

Routine TargetIcon::ShowGoal() {
  co_await Until([] { return LevelData::GetTarget() != TargetType::None; });
  if (LevelData::GetTarget() != TargetType::Boss) SetIcon(static_cast<int>(LevelData::GetTarget()));
}

void TargetIcon::SetIcon(int num) {
  // RescuePets is 2, so in chapter 2 the fish picture replaces targets[2].
  bool showsFish =
      num == static_cast<int>(TargetType::RescuePets) && InitScript::CurrentChapter() == InitScript::kFishChapter;
  Image& image = *Get<Image>();
  image.Picture(showsFish ? "Replace/Target/target-fish" : targets.at(num));
  image.NativeSize();
}

}  // namespace popcove
