// The scene the game opens in: the title picture and a loading bar. It uses none of the kit's art, so that the first
// frame does not wait for the interface's large atlas page.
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

  auto track = kit::Plate(BuildTitlePicture(canvas), "Bar", {0, -570}, "title/bar_track", {480, 52});
  auto fill = kit::Plate(track, "Fill", {}, "title/bar_fill", {460, 32});
  fill->FillAmount(0);
  scene.AddChild("MainLoadAndStart").Add<MainLoadAndStart>().loadProgress = fill;
}

const SceneEntry kStartScene("start", 0, BuildStartScene);

}  // namespace
}  // namespace popcove
