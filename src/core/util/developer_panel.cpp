#include "core/util/developer_panel.h"

#ifdef POPCOVE_DEVELOPER

#include "core/scenes/base_scene.h"
#include "engine/base/log.h"
#include "engine/save/prefs.h"

namespace popcove {
namespace {

constexpr int kAllStars = 3;

void StarAllLevels() {
  const Object* levels = Object::Find("Levels");
  for (int level = 1; levels && level < levels->ChildCount(); ++level) GUIAdmin::SaveLevelStarsCount(level, kAllStars);
}

void ClearAll() {
  Prefs::DeleteAll();
  Prefs::Flush();
}

}  // namespace

std::vector<GUIAdmin::Command> GUIAdmin::Commands() {
  if (BaseScene::IsScene(SceneTypes::main)) return {{"All levels", StarAllLevels}, {"Clear all", ClearAll}};
  return {};
}

void GUIAdmin::SaveLevelStarsCount(int level, int starsCount) {
  Log::Info("Stars count {} of level {} saved.", starsCount, level);
  Prefs::SetInt(GetLevelKey(level), starsCount);
}

std::string GUIAdmin::GetLevelKey(int number) { return fmt::format("Level.{:03}.StarsCount", number); }

}  // namespace popcove

#endif
