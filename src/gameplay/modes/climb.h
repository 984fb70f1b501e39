// Climb levels: a butterfly walks up through whatever the player clears, and the grid follows it.
#pragma once

#include "engine/physics/contact_listener.h"
#include "gameplay/extras/ball_extra_features.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/modes/maze.h"

namespace popcove {

class Rig;

// The climber. The player may shoot again only once it has found nowhere higher to go.
class ClimbBall final : public BallExtraFeatures, public ContactListener {
 public:
  // Plans a walk and starts it.
  void ChangeEveryStep() override;
  // Flies from side to side for good.
  void FlyFreedom();

  // Set by the template.
  Template upFlower;
  Ref<Rig> butterfly;

  Point StartPoint;            // its cell, as of the end of the last walk
  float MeshClimbMinPosy = 0;  // how far down the grid root may follow
  bool isClimbing = false;
  bool bVictory = false;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  static Occupancy CreateArry();
  Routine MoveToTarget(std::vector<Point> listPoint);
  void StopMove();
  Routine FlyToFlower();
  void Face(Vec2 direction);
  void Rest();

  Ref<Object> goUpFlower;
  bool bAllowlifting = false;
};

class creatorClimbBall final : public creatorBall {
 public:
  // The climber has a turn still to take, or is on its way, to the flower as well: too early to call the level lost.
  static bool IsClimbUnderWay();

  Routine LoseAction() override;

  Template climbRequire;  // made once play has begun
  Ref<ClimbBall> climbBall;
  Vec2 climbBallPos;  // the cell it started from

 private:
  void MoveUpDown() override { MoveLevelDown(); }
  Routine MoveUpDownCor() override;
  void LoadMap(const LevelData::Map& pMap) override;
  using creatorBall::CreateCenterBall;
  void CreateCenterBall(int row, int col, const ItemKind& kind);
  void TakeClimbersTurn();
  // With those that the grid, sinking to show the flower, will carry into the border.
  std::vector<ItemColor> BubblesOnTheirWayOut() const override;

  int turnsDue_ = 0;  // turn ends whose climber's turn has not come yet
  Ref<Object> border_;
};

// Drops the bubbles that the sinking grid carries into it, before they reach the launcher.
class BorderColliderControl final : public Component, public ContactListener {
  void OnTriggerStay(Collider& other) override;
};

}  // namespace popcove
