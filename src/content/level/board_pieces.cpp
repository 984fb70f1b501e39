/*
 * Builds the playing field of a level under the given scene: the grid root with its holders, four
 * walls, three launcher slots and the aim line. BuildBoard creates the mainscript first and then
 * fills in its fields, so that the rules find their objects there. The bubbles, cells and grid
 * builders are templates, and their build functions run when one is made. SetUpGridBuilder is the
 * step that the grid builders have in common.
 */
#include "content/level/board_pieces.h"

#include "content/level/hud.h"
#include "content/level/shot_effects.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "gameplay/aim/aim_line.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/bouncer.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/square.h"
#include "gameplay/level/level_data.h"

namespace popcove {
namespace {

constexpr Vec2 kGridRoot{0, -1};
constexpr Vec2 kFirstCell{-3.35f, 6.1f};
// Puts the file's cell (4, 5) on the grid root, which the grid turns about.
constexpr Vec2 kFirstCellWhenRound{-3.35f, 6.48f};
constexpr float kCeiling = 6.43f;
constexpr float kFloor = -6;
constexpr float kLostBelow = -6.5f;
constexpr float kWallBottom = -8;
constexpr float kWallTop = 50;
constexpr float kWallThickness = 4;
// A shot's path is that of its centre, so what touches the walls is hardly more than a point.
constexpr float kShotCore = 0.01f;

// The object stands on the wall's face, and the wall reaches out from there.
Object& AddWall(Object& parent, std::string name, Vec2 face, Vec2 outward) {
  Object& wall = parent.AddChild(std::move(name), face);
  wall.Layer(kBorderLayer);
  // A side wall is 4 by 58. A level one is 2 * (3.7 + 4) = 15.4 wide, which reaches the outer
  // faces of the side walls and closes the corners.
  Vec2 size = outward.x != 0 ? Vec2{kWallThickness, kWallTop - kWallBottom}
                             : Vec2{2 * (kWallFace + kWallThickness), kWallThickness};
  // Half the thickness outward, so that the collider's inner edge lies exactly on the face.
  wall.Add<BoxCollider>(size).Offset(outward * kWallThickness / 2);
  return wall;
}

void AddWalls(Object& scene, Object& grid, mainscript& board) {
  constexpr float kWallMiddle = (kWallBottom + kWallTop) / 2;
  // A child of the grid, unlike the other three, so it goes where the grid goes. With the grid
  // root at -1, its face starts at a world height of 5.43.
  board.TopBorder = AddWall(grid, "TopBorder", {0, kCeiling}, {0, 1});
  AddWall(scene, "LeftBorder", {-kWallFace, kWallMiddle}, {-1, 0});
  AddWall(scene, "RightBorder", {kWallFace, kWallMiddle}, {1, 0});
  AddWall(scene, "BottomBorder", {0, kFloor}, {0, -1});
  board.leftBorder = -kWallFace;
  board.rightBorder = kWallFace;
  // The limit given to the rules lies half a unit below the face of the bottom wall, -6.5 against
  // -6.
  board.bottomBorder = kLostBelow;
}

void AddSlots(Object& scene, mainscript& board) {
  board.boxCatapult = scene.AddChild("boxCatapult", kLauncherPosition).Add<Square>();
  board.boxSecond = scene.AddChild("boxSecond", kSecondSlotPosition).Add<Square>();
  board.boxFirst = scene.AddChild("boxFirst", kThirdSlotPosition).Add<Square>();
  // The slots form a chain from the launcher outward. The names do not follow the places: boxFirst
  // is the last link and stands at the third position.
  board.boxCatapult->boxSecond = board.boxSecond;
  board.boxSecond->boxFirst = board.boxFirst;
}

void BuildBall(Object& root) {
  root.Tag(kBallTag);
  root.Layer(kBallLayer);
  root.Add<SpriteRenderer>();
  root.Add<BoxCollider>(creatorBall::kCellSize).IsTrigger(true);
  // The ball has two colliders: a trigger as large as a cell, which starts enabled, and this
  // point-sized one for flight, which starts disabled.
  root.Add<CircleCollider>(kShotCore).Enabled(false);
  root.Add<bouncer>();
  auto& ball = root.Add<Ball>();
  ball.LeafEffect = Template("Specials/Leaf");
  ball.boosts = {"bubble/rainbow"};
}

void BuildCell(Object& root) {
  root.Layer(kMeshLayer);
  root.Add<BoxCollider>(creatorBall::kCellSize);
  root.Add<Square>().Enabled(false);
}

void BuildGridBuilder(Object& root) { SetUpGridBuilder(root.Add<creatorBall>()); }

void BuildRoundGridBuilder(Object& root) {
  BuildGridBuilder(root);
  // Must follow BuildGridBuilder, which puts the builder at the common first cell and would
  // overwrite this place.
  root.LocalPosition(kFirstCellWhenRound);
}

const TemplateEntry kBall("Level/ball", BuildBall);
const TemplateEntry kCell("Level/box", BuildCell);

}  // namespace

void SetUpGridBuilder(creatorBall& builder) {
  builder.Self().LocalPosition(kFirstCell);
  // The goal is read when a builder is made, so the level's data must be loaded by then.
  builder.topCanvasTemplate = TopCanvasFor(LevelData::GetTarget());
  builder.ball_hd = Template("Level/ball");
  builder.thePrefab = Template("Level/box");
}

mainscript& BuildBoard(Object& scene) {
  auto& board = scene.AddChild("Board").Add<mainscript>();
  // In the order of the goal pictures in BuildScoreCanvas: top, round, pets, boss, climb. Keep the
  // two lists in step. The first and third goals share a builder.
  board.gamecreator = {Template("Creator", BuildGridBuilder), Template("Creator", BuildRoundGridBuilder),
                       Template("Creator", BuildGridBuilder), Template("Specials/CreatorBoss"),
                       Template("Specials/CreatorClimb")};

  Object& grid = scene.AddChild("-Meshes", kGridRoot);
  grid.AddChild("-Boxes");
  grid.AddChild("UnbreakBall");
  board.Balls = grid.AddChild("-Ball");
  AddWalls(scene, grid, board);
  AddSlots(scene, board);

  SetUpShotEffects(board, scene.AddChild("DrawLine").Add<DrawLine>());
  return board;
}

}  // namespace popcove
