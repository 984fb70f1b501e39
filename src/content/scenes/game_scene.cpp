// The scene in which a level is played.
#include "content/kit/kit.h"
#include "content/level/board_pieces.h"
#include "content/scenes/scene_basics.h"
#include "core/scenes/base_scene.h"
#include "engine/scene/scenes.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "ui/level/menu_manager.h"

namespace popcove {
namespace {

void BuildGameScene(Object& scene) {
  // First, so that the start-up object exists before the board asks for the player's records.
  scene.AddChild("GameScene").Add<GameScene>();
  Object& menu = BuildSceneBasics(scene, "CanvasMenu").canvas;
  scene.AddChild("GameEvent").Add<GameEvent>();
  kit::Cover(menu, "MenuManager").Add<MenuManager>();
  mainscript& board = BuildBoard(scene);

  scene.AddChild("Bubble_game_launcher_3D");
  kit::Cover(menu, "CanvasMoves");
  kit::Cover(menu, "BottomPanel");
  board.CanvasScore = kit::Cover(menu, "CanvasScore");
  board.topCanvasGroup = kit::Cover(menu, "Top").Add<CanvasGroup>();
  kit::Cover(menu, "LevelCleared").Hidden();
  board.InputMask = kit::Cover(menu, "InputMask");
  board.InputMask->Add<Image>(kTransparent);
}

const SceneEntry kGameScene("game", 2, BuildGameScene);

}  // namespace
}  // namespace popcove
