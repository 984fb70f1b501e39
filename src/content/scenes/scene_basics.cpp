/*
 * Builds what the game's scenes have in common: the camera, the scene's own canvas, the roots for
 * switching screens and the loading canvas. BuildSceneBasics runs these steps in order and hands
 * back the camera and the canvas, on which the scene then builds its content. Separate canvases
 * with their own sorting orders keep loading and flying rewards apart from that content. SafeArea
 * and BuildScenery are helpers that a scene calls for itself.
 */
#include "content/scenes/scene_basics.h"

#include "content/kit/kit.h"
#include "content/scenes/title_picture.h"
#include "core/scenes/scene_mgr.h"
#include "core/scenes/screen_fit.h"
#include "core/util/developer_panel.h"
#include "engine/widgets/button.h"
#include "ui/tween/fade_actions.h"
#include "ui/widgets/screen_widgets.h"

namespace popcove {
namespace {

constexpr Vec2 kScenerySize{960, 1600};
constexpr Color kSky = Color::Hex(0x4db4f2);

Object& AddCanvas(Object& parent, std::string name, int order) {
  return parent.AddChild(std::move(name)).Add<Canvas>(SortingLayer::UI, order).Self();
}

Camera& BuildCamera(Object& scene) {
  auto& camera = scene.AddChild("Main Camera").Add<Camera>();
  camera.Background(kSky);
  camera.Self().Add<CameraSize>();
  return camera;
}

// All three roots share one canvas, but the top root gets a Canvas of its own as well, so that it
// is sorted by kFlyingRewardsOrder and not with its siblings.
void BuildScreenSwitcher(Object& scene) {
  Object& canvas = AddCanvas(scene, "MainCanvas", 0);
  auto& manager = scene.AddChild("InitManager").Add<InitManager>();
  manager.tfSaveNode = kit::Cover(canvas, "SaveNode");
  manager.tfMainRoot = kit::Cover(canvas, "MainRoot");
  manager.tfTopRoot = kit::Cover(canvas, "TopRoot");
  manager.tfTopRoot->Add<Canvas>(SortingLayer::UI, kFlyingRewardsOrder);
}

// The popup manager finds the picture as the first child, and the mask by its name.
void BuildLoadingCanvas(Object& scene) {
  Object& canvas = AddCanvas(scene, "CanvasLoading", kLoadingOrder);
  BuildTitlePicture(kit::Cover(canvas, "Loading").Hidden());
  // The mask is both inactive and at alpha 0, so switching it on shows nothing until its alpha is
  // raised. This lets a fade start from clear without a flash of navy.
  auto mask = kit::Cover(canvas, "LoadingMask").Hidden();
  mask.Add<Image>(kit::kNavy);
  mask.Add<CanvasGroup>().Alpha(0);
  mask.Add<ActionFade>();
}

#ifdef POPCOVE_DEVELOPER
// Puts one button per command in a column from the top left. Each is 72 high and the step is 122,
// which leaves gaps of 50.
void BuildDeveloperPanel(Object& scene) {
  Object& canvas = AddCanvas(scene, "GUIAdmin", kNoticeOrder);
  Vec2 position{110, -170};
  for (const auto& [label, run] : GUIAdmin::Commands()) {
    kit::Button(canvas, label, position, kit::kGrey, label, {200, 72}).Anchor(kit::kTopLeft)->onClick.Add(run);
    position.y -= 122;
  }
}
#endif

}  // namespace

SceneBasics BuildSceneBasics(Object& scene, std::string canvasName) {
  // Braces evaluate their entries from left to right, so the camera is added to the scene before
  // the canvas.
  SceneBasics basics{BuildCamera(scene), AddCanvas(scene, std::move(canvasName), 0)};
  BuildScreenSwitcher(scene);
  BuildLoadingCanvas(scene);
#ifdef POPCOVE_DEVELOPER
  BuildDeveloperPanel(scene);
#endif
  return basics;
}

Object& SafeArea(Object& canvas) {
  // The helper finds the child when it is created, so the child comes first.
  Object& area = kit::Cover(canvas, "SafeArea").Self();
  canvas.Add<CanvasHelper>();
  return area;
}

// The scale is the larger of the two ratios, so the picture covers the screen and overhangs on one
// axis. A screen of 1080 by 1920 gives 1.125 and 1.2, so 1.2 is used. The 1 in the list keeps the
// picture from shrinking on smaller screens.
kit::Piece<Image> BuildScenery(Object& parent, std::string name, std::string_view sprite) {
  Vec2 screen = Canvas::ScreenSize();
  float cover = std::max({1.0f, screen.x / kScenerySize.x, screen.y / kScenerySize.y});
  return kit::Plate(parent, std::move(name), {}, sprite, kScenerySize).Scale(cover);
}

}  // namespace popcove
