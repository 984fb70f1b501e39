/*
 * Picks test commands by the active scene: the main one gets two that write to the preferences,
 * the game one gets a limit through LevelData, and elsewhere the list is empty.
 */
#include "core/util/developer_panel.h"

#ifdef POPCOVE_DEVELOPER

#include "core/scenes/base_scene.h"
#include "core/scenes/global.h"
#include "engine/base/log.h"
#include "engine/save/prefs.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

constexpr int kAllStars = 3;
constexpr int kLastMoves = 3;

void CutMoves() { LevelData::LimitAmount(kLastMoves); }

// The scrolling map keeps no object with a child for each level, so there the table's count serves.
void StarAllLevels() {
  const Object* levels = Object::Find("Levels");
  int end = levels ? levels->ChildCount() : Global::nGameMaxLevel + 1;
  // Levels count from 1 and `end` is excluded: 11 children star levels 1 to 10, while a table
  // count of 50 stars 1 to 50.
  for (int level = 1; level < end; ++level) GUIAdmin::SaveLevelStarsCount(level, kAllStars);
}

void ClearAll() {
  Prefs::DeleteAll();
  Prefs::Flush();
}

}  // namespace

std::vector<GUIAdmin::Command> GUIAdmin::Commands() {
  if (BaseScene::IsScene(SceneTypes::main)) return {{"All levels", StarAllLevels}, {"Clear all", ClearAll}};
  if (BaseScene::IsScene(SceneTypes::game)) return {{"Lose", CutMoves}};
  return {};
}

void GUIAdmin::SaveLevelStarsCount(int level, int starsCount) {
  Log::Info("Stars count {} of level {} saved.", starsCount, level);
  Prefs::SetInt(GetLevelKey(level), starsCount);
}

// Level 7 gives "Level.007.StarsCount". Changing the pattern orphans stars already saved.
std::string GUIAdmin::GetLevelKey(int number) { return fmt::format("Level.{:03}.StarsCount", number); }

}  // namespace popcove

#endif
