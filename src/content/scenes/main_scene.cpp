// The scene between levels.
#include "map/main_screen/main_scene.h"
#include "content/avatar/wardrobe.h"
#include "content/scenes/scene_basics.h"
#include "core/media/async_load_image.h"
#include "core/scenes/background.h"
#include "engine/scene/scenes.h"
#include "gameplay/aim/launcher_show.h"
#include "gameplay/board/game_event.h"

namespace popcove {
namespace {

void BuildMainScene(Object& scene) {
  // First, so that the start-up object exists before anything asks for the player's records.
  auto& script = scene.AddChild("MainScene").Add<MainScene>();
  Object& canvas = BuildSceneBasics(scene).canvas;
  scene.AddChild("GameEvent").Add<GameEvent>();

  auto scenery = BuildScenery(canvas, "Background");
  scenery.Add<AsyncLoadImage>().kAniType = AsyncLoadImageType::Fade;
  scenery.Add<Background>();

  script._shotController = BuildWardrobeModel(canvas);
}

const SceneEntry kMainScene("main", 1, BuildMainScene);

}  // namespace
}  // namespace popcove
