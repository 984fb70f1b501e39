// The scene in which a level is played.
#include "content/kit/kit.h"
#include "content/level/board_pieces.h"
#include "content/level/celebration.h"
#include "content/level/hud.h"
#include "content/level/launcher_figures.h"
#include "content/level/surroundings.h"
#include "content/scenes/scene_basics.h"
#include "content/specials/level_controls.h"
#include "core/scenes/base_scene.h"
#include "core/scenes/screen_fit.h"
#include "engine/scene/scenes.h"
#include "gameplay/aim/launcher_show.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "ui/level/menu_manager.h"

namespace popcove {
namespace {

void BuildGameScene(Object& scene) {
  // First, so that the start-up object exists before the board asks for the player's records.
  auto& script = scene.AddChild("GameScene").Add<GameScene>();
  // The menu canvas is made here, and the covers put on it below are layered in the order in which
  // they are added.
  Object& menu = BuildSceneBasics(scene, "CanvasMenu").canvas;
  scene.AddChild("GameEvent").Add<GameEvent>();
  kit::Cover(menu, "MenuManager").Add<MenuManager>();
  // The surroundings and the launcher controls take the board as an argument, so it has to be
  // built before them.
  mainscript& board = BuildBoard(scene);
  BuildSurroundings(scene, board);
  // Must be set before the moves display is built, which dereferences it.
  script._shotController = BuildLevelLauncher(scene);

  Object& canvasMoves = kit::Cover(menu, "CanvasMoves");
  BuildMovesDisplay(canvasMoves, *script._shotController);
  BuildBoosters(kit::Cover(menu, "BottomPanel").Add<BottomPanel>().Self());
  BuildLauncherControls(scene, board, canvasMoves);
  BuildMovesNotices(menu);
  board.CanvasScore = kit::Cover(menu, "CanvasScore");
  board.topCanvasGroup = kit::Cover(menu, "Top").Add<CanvasGroup>();
  BuildLevelCleared(menu);
  // The mask is added to the menu last, so it lies over all the other covers. Its image draws
  // nothing, but gives the mask a surface that can take the taps meant for what is below.
  board.InputMask = kit::Cover(menu, "InputMask");
  board.InputMask->Add<Image>(kTransparent);
}

const SceneEntry kGameScene("game", 2, BuildGameScene);

}  // namespace
}  // namespace popcove
