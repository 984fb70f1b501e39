/*
 * Moves a climber up the grid after the player's turns and wins the level when it reaches the top
 * row. The builder's MoveUpDownCor waits for the turn to settle and calls ChangeEveryStep, which
 * plans a way over the free cells and starts MoveToTarget. StopMove ends the walk, then either
 * starts the flight to the flower or looks for a further way. While the climber walks, Update
 * lowers the grid under it. The flags isClimbing and bVictory, with turnsDue_, tell
 * IsClimbUnderWay whether the level may be called lost, and levelMoving is held until the climb
 * has come to rest.
 */
#include "gameplay/modes/climb.h"

#include "engine/anim/rig.h"
#include "engine/app/time.h"
#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/square.h"

namespace popcove {
namespace {

constexpr float kTurnDelay = 0.5f;
constexpr float kStepTime = 0.15f;
constexpr Vec2 kUp{0, 1};

constexpr float kLowestRootWhenWide = -1.1f;
constexpr float kLowestRootPerCameraSize = 0.93f;
constexpr float kLowestRootOffset = -8.5f;
constexpr float kFollowAbove = 3;
constexpr float kFollowLead = 2.5f;
constexpr float kFollowRate = 5;

constexpr float kRootAtVictory = -4;
constexpr float kRevealTime = 0.5f;
constexpr float kTakeOffDelay = 0.2f;
constexpr float kFlightSpeed = 3;
// The blossoms, from the foot of the flower bed.
constexpr std::array<Vec2, 7> stopPos{
    {{-3, 0.85f}, {-1.78f, 1.15f}, {-0.76f, 0.92f}, {0.46f, 0.73f}, {1.72f, 1.24f}, {2.44f, 0.77f}, {3.21f, 0.92f}}};
constexpr float kRoamReach = 3;
constexpr float kRoamTime = 2;

Object& GridRoot() { return *creatorBall::Instance->Meshes; }

}  // namespace

void ClimbBall::Start() {
  // On a narrow screen the limit depends on the camera: a size of 7 gives 7 * 0.93 - 8.5 = -1.99.
  MeshClimbMinPosy = creatorBall::IsWideScreen()
                         ? kLowestRootWhenWide
                         : Camera::Main()->OrthographicSize() * kLowestRootPerCameraSize + kLowestRootOffset;
  goUpFlower = Instantiate(upFlower, &GridRoot());
}

// Every cell starts as blocked, so a place in the table that has no square can never be walked on.
// A cell whose bubble is destroyed is already free.
Occupancy ClimbBall::CreateArry() {
  Occupancy grid(LevelData::maxRows, std::vector(LevelData::maxCols, 1));
  for (const Ref<Square>& cell : creatorBall::Instance->squares) {
    // Odd rows are one cell shorter: with 11 columns, row 3 uses columns 0 to 9 and its last entry
    // stays blocked.
    if (cell->row >= LevelData::maxRows || cell->col >= LevelData::maxCols - cell->row % 2) continue;
    grid[cell->row][cell->col] = cell->Busy() && !cell->Busy()->Destroyed();
  }
  return grid;
}

void ClimbBall::ChangeEveryStep() {
  // Both StopMove and the builder's turn can call this, so a walk or the final flight must not be
  // started over.
  if (isClimbing || bVictory) return;
  std::vector<Point> way = PlanClimb(CreateArry(), StartPoint);
  if (way.empty()) {
    // A climber's turn still to come may find a way yet; the player shoots once the climb has come to rest.
    if (!creatorClimbBall::IsClimbUnderWay()) creatorBall::Instance->levelMoving = false;
  } else {
    StartRoutine(MoveToTarget(std::move(way)));
  }
}

// The grid follows the climber, so no shot goes while it walks, even when a popup or the rocket gives aiming back.
Routine ClimbBall::MoveToTarget(std::vector<Point> listPoint) {
  // The list must not be empty, as its last cell becomes the new StartPoint; ChangeEveryStep sees
  // to that.
  mainscript::StopControl = isClimbing = creatorBall::Instance->levelMoving = true;
  butterfly->Loop("fly");
  for (const Point& next : listPoint) {
    // The target is local to the grid root because Update may move the root during the step; a
    // world position would be left behind.
    Vec2 cell = GridRoot().WorldToLocal(creatorBall::Instance->GetSquare(next.X, next.Y).Position());
    // The list usually begins with the climber's own cell, which gives no direction to face.
    // StartPoint keeps its old value until the loop is done, so the comparison holds throughout.
    Face(next == StartPoint ? kUp : cell - Self().LocalPosition());
    co_await Tweens::LocalMove(Self(), cell, kStepTime).Ease(Ease::Linear);
    // The total is the row the climber is in, which makes it the number of rows still to climb: 0
    // at the top.
    LevelData::SetTotalTargetCount(next.X);
  }
  StartPoint = listPoint.back();
  StopMove();
}

void ClimbBall::StopMove() {
  mainscript::StopControl = GameEvent::HasWon();
  // Cleared before ChangeEveryStep below, which would otherwise return at once and leave the
  // climber standing.
  isClimbing = bAllowlifting = false;
  mainscript::Instance->EndTurn();
  Rest();
  if (StartPoint.X == 0) StartRoutine(FlyToFlower());
  ChangeEveryStep();
}

Routine ClimbBall::FlyToFlower() {
  // No more shots: the level is won, and stored as won now. The flight only shows it.
  bVictory = creatorBall::Instance->levelMoving = true;
  creatorBall::Instance->DecideWin();
  // The flower hangs from the grid root, so its blossoms can be located only after the root has
  // come to rest.
  co_await Tweens::MoveY(GridRoot(), kRootAtVictory, kRevealTime);
  butterfly->Loop("fly");
  Vec2 blossom = goUpFlower->Position() + stopPos[Random::Range(0, stopPos.size())];
  Face(blossom - Position());
  // The time follows from the distance, to keep the speed even: 6 units at 3 per second take 2
  // seconds, after the delay.
  co_await Tweens::Move(Self(), blossom, Distance(blossom, Position()) / kFlightSpeed).Delay(kTakeOffDelay);
  creatorBall::Instance->levelMoving = false;
  // Clearing the whole board may have won the level before.
  if (!GameEvent::HasWon()) GameEvent::GameStatus(GameState::WinProccess);
  butterfly->Loop("stop");
}

// Heads for the other side of the screen's middle and calls itself on arrival: from x = -1 it
// flies to local x = 3, and from there to -3.
void ClimbBall::FlyFreedom() {
  float side = Position().x < 0 ? 1 : -1;
  Face({side, 0});
  Tweens::LocalMoveX(Self(), side * kRoamReach, kRoamTime).OnComplete({this, &ClimbBall::FlyFreedom});
}

void ClimbBall::Update() {
  // Once the climber has passed the height of 3, the grid keeps following until the walk ends,
  // even if its own sinking brings the climber below that height again.
  bAllowlifting = isClimbing && (bAllowlifting || Position().y > kFollowAbove);
  if (!bAllowlifting) return;
  Vec2 root = GridRoot().Position();
  // Aims to bring the climber to MeshClimbMinPosy + 2.5, but never lowers the goal past the limit.
  // With a limit of -1.1, the root at 2 and the climber at 4, the goal is 2 - 1.1 - 4 + 2.5 =
  // -0.6, which would put the climber at 1.4.
  float goal = std::max(MeshClimbMinPosy, root.y + MeshClimbMinPosy - Position().y + kFollowLead);
  GridRoot().Position({root.x, Lerp(root.y, goal, Time::Delta() * kFollowRate)});
}

// The artwork points up when unturned, so the angle of up is taken off: flying right is a quarter
// turn clockwise.
void ClimbBall::Face(Vec2 direction) { butterfly->Self().LocalRotation(direction.Angle() - kUp.Angle()); }

void ClimbBall::Rest() {
  Face(kUp);
  butterfly->Loop("idle");
}

void ClimbBall::OnTriggerEnter(Collider& other) {
  // On its way it brushes the corners of bubbles, which is not being covered by one.
  if (!bVictory && !isClimbing && Ball::IsNamedLikeOne(other.Self())) butterfly->Play("idle-translucent");
}

void ClimbBall::OnTriggerExit(Collider& other) {
  if (!bVictory && !isClimbing && Ball::IsNamedLikeOne(other.Self())) Rest();
}

void creatorClimbBall::LoadMap(const LevelData::Map& pMap) {
  for (auto [row, col, kind] : Layout(pMap)) {
    if (kind->itemType == ItemTypes::Climb) {
      CreateCenterBall(row, col, *kind);
    } else if (kind->itemType == ItemTypes::Center) {
      CreateCenterBall(GetSquare(row, col).Position(), *kind);
    } else {
      createBall(GetSquare(row, col).Position(), kind->color, false, kind);
    }
  }
}

void creatorClimbBall::CreateCenterBall(int row, int col, const ItemKind& kind) {
  const Square& cell = GetSquare(row, col);
  climbBall = Instantiate<ClimbBall>(kind.prefab, cell.Position(), Meshes.Get());
  climbBall->StartPoint = {cell.row, cell.col};
  climbBallPos = cell.Position();
  LevelData::SetTotalTargetCount(row);
}

// The grid is placed once, at the start. From then on only the climber moves it.
Routine creatorClimbBall::MoveUpDownCor() {
  bool isStart = GameEvent::GameStatus() == GameState::WaitForPopup;
  // Counted before the first wait, so that a loss checked during the delay already sees this turn
  // as due.
  ++turnsDue_;
  if (isStart) {
    StartRoutine(creatorBall::MoveUpDownCor());
    co_await Until([] { return GameEvent::GameStatus() == GameState::Playing && !mainscript::StopControl; });
  }
  co_await Seconds(kTurnDelay);
  // Taken off before the climber's turn, as ChangeEveryStep asks IsClimbUnderWay when it finds no
  // way; were this turn still counted, levelMoving would stay set.
  --turnsDue_;
  TakeClimbersTurn();
  if (isStart) border_ = Instantiate(climbRequire, &mainscript::Instance->Self());
}

std::vector<ItemColor> creatorClimbBall::BubblesOnTheirWayOut() const {
  std::vector<ItemColor> colors = creatorBall::BubblesOnTheirWayOut();
  const BoxCollider* border = border_ ? border_->Get<BoxCollider>() : nullptr;
  if (!border) return colors;
  // Measured from where the root is now, so it holds only before the sinking: with the root at 1
  // it is a drop of 5.
  const Vec2 sinking{0, kRootAtVictory - GridRoot().Position().y};
  for (const Ball* ball : mainscript::Instance->GridBalls()) {
    const BoxCollider* box = ball->Get<BoxCollider>();
    // Those already on their way out are passed over, so as not to add them a second time.
    if (ball->IsOnItsWayOut() || !box || !box->Enabled()) continue;
    if (Sweep(box->WorldShape(), sinking, border->WorldShape())) colors.push_back(ball->itemKind().color);
  }
  return colors;
}

void creatorClimbBall::TakeClimbersTurn() {
  if (climbBall) return climbBall->ChangeEveryStep();
  // Without a climber nothing else here would release the hold on the grid.
  levelMoving = false;
}

bool creatorClimbBall::IsClimbUnderWay() {
  auto* builder = dynamic_cast<creatorClimbBall*>(Instance.Get());
  if (!builder) return false;
  const ClimbBall* climber = builder->climbBall.Get();
  // Between reaching the top and the win being declared the climber no longer counts as climbing,
  // so the flight is tested for itself.
  bool isFlyingToWin = climber && climber->bVictory && !GameEvent::HasWon();
  return builder->turnsDue_ > 0 || (climber && climber->isClimbing) || isFlyingToWin;
}

// Only a climb that has ended can leave the level lost; one that reached the top has won it.
Routine creatorClimbBall::LoseAction() {
  co_await Until([] { return !IsClimbUnderWay(); });
  if (!climbBall || !climbBall->bVictory) co_await creatorBall::LoseAction();
}

// Asked for as long as the two overlap, so a bubble that fails a test at first contact is tried
// again.
void BorderColliderControl::OnTriggerStay(Collider& other) {
  Ball* ball = other.Get<Ball>();
  if (LevelData::GetTarget() != TargetType::Climb || !ball || !Ball::IsNamedLikeOne(ball->Self())) return;
  if (!ball->Enabled() && !ball->Destroyed() && !ball->newBall && ball->Self().Tag() != kLeavingTag) ball->StartFall();
}

}  // namespace popcove
