// The scene the game opens in: the title picture and a loading bar.
#include "content/kit/kit.h"
#include "content/scenes/scene_basics.h"
#include "content/scenes/title_picture.h"
#include "core/scenes/base_scene.h"
#include "core/scenes/loading_screen.h"
#include "engine/scene/scenes.h"

namespace popcove {
namespace {

void BuildStartScene(Object& scene) {
  Object& canvas = BuildSceneBasics(scene).canvas;
  scene.AddChild("StartScene").Add<StartScene>();

  auto track = kit::Plate(BuildTitlePicture(canvas), "Bar", {0, -566}, "kit/bar_track", {480, 36});
  auto fill = kit::Plate(track, "Fill", {}, "kit/bar_fill_green", {472, 28});
  fill->FillAmount(0);
  scene.AddChild("MainLoadAndStart").Add<MainLoadAndStart>().loadProgress = fill;
}

const SceneEntry kStartScene("start", 0, BuildStartScene);

}  // namespace
}  // namespace popcove
