// What every scene carries.
//
//   void BuildGame(Object& scene) {
//     SceneBasics basics = BuildSceneBasics(scene, "CanvasMenu");
//     scene.AddChild("GameScene").Add<GameScene>();
//     ...
//   }
#pragma once

#include <string>
#include <string_view>

#include "content/kit/piece.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"

namespace popcove {

// Sorting orders on the UI layer, above pages, popups and guides.
inline constexpr int kFlyingRewardsOrder = 200;
inline constexpr int kLoadingOrder = 1000;
inline constexpr int kNoticeOrder = 1100;
inline constexpr int kStandInOrder = 1200;

struct SceneBasics {
  Camera& camera;
  Object& canvas;
};

// Adds "Main Camera", the interface's canvas, "MainCanvas" with the screen switcher, and "CanvasLoading". The scene's
// own script is the caller's to add.
SceneBasics BuildSceneBasics(Object& scene, std::string canvasName = "Canvas");

// Makes the canvas keep a child "SafeArea" on the part of the screen that no notch or system bar covers, and answers
// it. What hugs an edge of the screen goes in there; scenery and backdrops stay on the canvas, under the notch too.
Object& SafeArea(Object& canvas);

// A piece of scenery in the middle of a canvas, enlarged on screens that it would not cover. Without a sprite it
// waits for one.
kit::Piece<Image> BuildScenery(Object& parent, std::string name, std::string_view sprite = {});

}  // namespace popcove
