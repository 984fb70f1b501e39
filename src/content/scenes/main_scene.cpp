// The scene between levels.
#include "content/scenes/scene_basics.h"
#include "core/media/async_load_image.h"
#include "core/scenes/background.h"
#include "core/scenes/base_scene.h"
#include "engine/scene/scenes.h"

namespace popcove {
namespace {

void BuildMainScene(Object& scene) {
  Object& canvas = BuildSceneBasics(scene).canvas;
  scene.AddChild("MainScene").Add<BaseScene>().sceneType = SceneTypes::main;

  auto scenery = BuildScenery(canvas, "Background");
  scenery.Add<AsyncLoadImage>().kAniType = AsyncLoadImageType::Fade;
  scenery.Add<Background>();
}

const SceneEntry kMainScene("main", 1, BuildMainScene);

}  // namespace
}  // namespace popcove
