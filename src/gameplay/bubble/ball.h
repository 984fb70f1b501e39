#pragma once

#include <string>
#include <vector>

#include "core/types/items.h"
#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/template.h"
#include "gameplay/bubble/ball_set.h"
#include "gameplay/extras/boost_variables.h"
#include "gameplay/level/palette.h"

namespace popcove {

class Body;
class BoxCollider;
class CircleCollider;
class DrawLine;
class SpriteRenderer;
class Square;

// A bubble: loaded, in flight, looking for a cell, fixed, and at last destroyed, falling or thrown out after a win.
// The component is enabled only until the bubble is fixed.
//
// Completions that a bubble hands to the board belong to the board, because they must still run once the bubble is
// gone.
class Ball final : public Component, public ContactListener {
 public:
  // A circle this size around a bubble meets exactly its neighbours.
  static constexpr float kTouchRadius = 0.5f;
  // Between the centres of neighbours, with room to spare.
  static constexpr float kReach = 1;
  static constexpr int kOverlayOrder = 20;

  static inline Event<> OnThrew;
  static inline Event<ItemColor> OnBallDestroy;

  // ball.cpp

  // The bubbles tagged "Ball", those in the launcher included, in the order they were made.
  static std::vector<Ball*> OnBoard();
  static std::vector<Ball*> FixedAround(Vec2 center, float radius);
  static bool IsNamedLikeOne(const Object& object);

  void SetupBall(bool newball, const ItemKind& kind);
  const ItemKind& itemKind() const { return *ItemKind_; }
  // Null changes nothing.
  void itemKind(const ItemKind* kind);
  void SetColor(ItemColor color);
  void ChangeRandomColor();
  // Hidden and without its collider.
  bool Destroyed() const { return destroyed; }
  void Destroyed(bool value);
  bool IsCenter() const;
  SpriteRenderer& Renderer() const { return *renderer_; }

  void AddPrefab();
  bool IsPrefabExist(std::string_view name) const;
  void DestroyPrefabs();
  void SetOrderPrefabs();
  void HideBallAndPrefabs();
  void SetOnDestroyEffectPrefab();
  void SetupCollider();

  // flight.cpp

  // Fires towards a point, or with none at a bubble.
  void StartBall(Vec2 worldPos, Ball* targetBall_, bool loseMove);
  void StopBall(bool pulltoMesh, Ball* otherBall = nullptr);
  void PushBallAFterWin(Ref<Object> fTarget);
  void CheckBallCrossedBorder();
  static Routine AllowLaunchBall();

  // snap.cpp

  void connectNearBalls() { FindNeighbours(nearBalls); }
  void FindNeighbours(std::vector<Ref<Ball>>& neighbours) const;
  void AfterStopBall();

  // match.cpp

  // Pops this bubble's group if it is large enough, and then ends the turn.
  void DestroyMatchColors();
  void checkNearestColor(Action completion);
  // Grows a group from this bubble by a colour; NONE is its own.
  void checkNextNearestColorEx(BallSet& b, ItemColor c);
  bool ColorComparision(const Ball& n, ItemColor c) const;
  bool ColorComparision2(const Ball& n, ItemColor c) const;
  // Pops this bubble's group however small it is.
  void DestroyNearestSameColor(Action completion);
  std::vector<Ball*> FindBallsByColor(ItemColor c) const;

  // pop.cpp

  // Only the first call acts, and only that one completes.
  void destroy(bool destroyAnyway = false, std::initializer_list<Powerups> disablePower = {},
               Action completion = nullptr);
  void ExplEffect();
  void PopupScore(int value, Vec2 position);
  Color GetScoreColor() const;
  // What it has still to score when a won level's board is cleared: thrown out from the launcher, or as it is
  // bursting, or else into a pot; nothing once it has burst, nor for a pet that flies home.
  int ScoreWhenCleared(bool isThrownOut) const;
  // Falling, bursting or flying home: it is to be destroyed without anything more being done.
  bool IsOnItsWayOut() const;

  // drop.cpp

  // Whether this bubble hangs from the ceiling or from one of the centres. If not, `b` holds the group it is part of.
  bool checkNearestBall(BallSet& b, const std::vector<Object*>& centers);
  void StartFall();

  // powers.cpp

  Powerups PowerUp() const { return powerUp; }
  void PowerUp(Powerups value);
  void SetPower(Powerups powerup, BoostType boostType, bool canCancel);
  // Takes a booster off again.
  void RecoverOld();
  void ExecutePowerup(Action completion);
  // Completes once for each power bubble that it sets off, or just once.
  void ExecutPowerupsAround(Action completion);
  void StartLaserLineBalls();
  void FindLight(Object& activatedByBall);
  void changeNearestColor();

  // layered.cpp

  // Peels a layer. A shell opens only with `change`, and takes the colour.
  void OpenBreakableBall(ItemColor itemcolor, bool change);
  void PrepareOpenBreakableBall(ItemColor itemcolor) { OpenBreakableBall(itemcolor, false); }
  void CheckNearBreakable();
  std::vector<Ball*> CheckNearBreakableExp();

  // Set by the template.
  std::vector<std::string> boosts;  // pictures; the first is the rainbow
  Template LeafEffect;

  Ref<Square> square;
  std::vector<Ref<Ball>> nearBalls;
  MyItemType itemType = MyItemType::INVALID;  // the booster that firing it spends
  bool isNotFree = true;
  bool isTarget = false;
  bool newBall = false;  // ready to fire, and from then until it has landed
  bool launched = false;
  bool setTarget = false;  // on its way
  bool findMesh = false;
  bool falling = false;
  bool NotSorting = false;  // a slot holds it without binding it
  bool colorBoost = false;  // the rainbow
  bool isDestoryByColorBoost = false;
  bool disableBasicExplosion = false;

 private:
  enum class ScoreType { Match = 1, Fall, Push };

  static constexpr float kFixedBoxSize = 0.7f;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(Collider& other) override;
  void OnTriggerEnter(Collider& other) override;

  // Where it belongs, wherever a ripple has pushed it.
  Vec2 CellPosition() const;
  void ResetBox(float size);
  void PlayChangeOfKind(const ItemKind& next);
  Routine PetIdle();
  // A completion that outlives this bubble.
  Action Completion(void (Ball::*method)(), Action before = nullptr);

  bool IsReadyToFire() const;
  Object* ReleaseRocket();
  void HeadAlong(Vec2 from, Vec2 to);
  bool BounceOffCorner();
  void BounceOffWall();
  void TouchBall(Ball& other);
  void Devour(Ball& other);
  bool IsNamedLike(std::string_view part) const { return Self().Name().find(part) != std::string::npos; }
  void WatchForStall();
  void Discard(float delay = 0);
  Routine BurstAfterWin(Ref<Object> fTarget);
  int PathPoints() const { return static_cast<int>(listwaypoints.size()); }

  Routine pullToMesh();
  Square* FindFreeCell(Vec2 center, float radius);
  Square* SetMesh(Collider& obj);
  void PlayHitAnim(Vec2 newBallPos, BallSet& animTable);
  void PlayHitAnimCorStart(Vec2 newBallPos, float force, BallSet& animTable);
  Routine PlayHitAnimCor(Vec2 newBallPos, float force);

  bool IsPetToSave() const;
  int ScoreValue() const;
  void Burst(bool withPower, Action completion);
  void FinishBurst();
  void FlyToTarget();

  void SetOffNeighbours(const Action& completion);
  bool CanExecutePower() const { return !executed && square; }

  void CreateNewBallWhileDestroy();

  Ref<SpriteRenderer> renderer_;
  Ref<BoxCollider> box_;
  Ref<CircleCollider> circle_;
  Ref<Body> rb;
  Ref<DrawLine> drawLine;
  std::vector<Ref<Object>> prefabList;

  const ItemKind* ItemKind_ = nullptr;
  const ItemKind* ItemKindOld = nullptr;
  Powerups powerUp = Powerups::NONE;
  Powerups powerUpOld = Powerups::NONE;
  ItemColor doubleRemoveColor = ItemColor::NONE;
  ScoreType typeScore = ScoreType::Match;

  Vec2 target;
  Vec2 dropTarget;  // where its flight began
  Ref<Ball> targetBall;
  std::vector<Vec2> listwaypoints;
  int wayIndex = 2;  // the point it heads for after the next wall
  Vec2 lastCheckPos;
  float DetectTimeTick = 0;
  Vec2 meshPos;
  bool stopedBall = false;  // it has chosen a cell and moves there in the next step

  bool animStarted = false;
  bool bCombo = false;
  bool executed = false;
  bool destroyed = false;
  bool destroyStarted = false;
  bool isFlyingHome_ = false;
};

}  // namespace popcove
