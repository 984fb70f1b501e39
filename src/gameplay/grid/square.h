#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace popcove {

class Ball;
class BoxCollider;

// A place for one bubble: a cell of the grid, or one of the launcher's three slots. The slots are told by their names
// and feed one another every frame; on cells the component is disabled.
class Square final : public Component, public ContactListener {
 public:
  // The board-wide hold. While it is set no slot is fed, no aim starts and the grid does not scroll.
  static inline bool waitForAnim = false;
  static inline int waitForAnimCount = 0;
  static void AddCountWaitForAnim(int count);
  // Releasing also forgets all counts.
  static void SetWaitForAnim(bool value);

  Ball* Busy() const { return busy.Get(); }
  void Busy(Ball* ball);

  void createBornBall();
  void EnableMeshesAround();
  void destroy();
  static void setColorTag(Object& ball);

  int row = 0;
  int col = 0;
  float offset = 0;  // the shift of its row
  Ref<BoxCollider> boxCollider;

  // Set by the scene, on slots.
  Ref<Square> boxSecond;  // what the launcher is fed from
  Ref<Square> boxFirst;   // what the second slot is fed from
  Ref<Object> aim_boost_effect;

 private:
  enum class Role { Cell, Launcher, Second, Third };

  void OnCreate() override;
  void Update() override;
  void OnCollisionStay(Collider& other) override;

  void FeedLauncher();
  void FeedSecondSlot();
  void MakeBall();
  void HoldBall();

  Role role_ = Role::Cell;
  Ref<Ball> busy;
};

}  // namespace popcove
