// Components that slide, float, fly, spin or walk their object.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace popcove {

// Slides a rectangle in or out along one axis, each time it is enabled.
class ActionMove : public Component {
 public:
  // The side on which the far position lies: IN comes from there, OUT goes there.
  enum class MOVEDIR { UP_IN, UP_OUT, DOWN_IN, DOWN_OUT, LEFT_IN, LEFT_OUT, RIGHT_IN, RIGHT_OUT, INVALID };
  using enum MOVEDIR;

  static Tween MoveByHeightWidth(Object& rect, float height, float width, MOVEDIR dir, float time, Action end = {});
  // By its own size.
  static Tween Move(Object& rect, MOVEDIR dir, float time, Action end = {});

  MOVEDIR dir = UP_IN;
  float time = 0.2f;
  float moveValue = -1;  // the distance, when positive
  Action inAction;

 private:
  void OnEnable() override;

  Tween tw;
};

// Bobs up and down for ever.
class ActionFloat : public Component {
 public:
  // Between where it is and `height` above.
  void actFloatAbs();
  // Between where it is and the local height `height`. Each call varies the time, and may turn the height over.
  void actFloat();
  void stop() { tw.Kill(); }

  float time = 2;
  float height = 25;
  bool isPlay = false;

 private:
  void OnCreate() override;
  void FloatTo(float y);

  Tween tw;
};

// Flies to a world point while shrinking.
class ActionFly : public Component {
 public:
  static constexpr float endScale = 0.3f;

  void fly(Vec2 tarPos, Action endCall = {});

  float time = 1;

 private:
  Tween tw;
  Tween twScale;
};

// Spins steadily, counter-clockwise.
class ActionCircle : public Component {
 public:
  enum class Space { World, Self };

  Space m_RotateSpace = Space::World;
  float m_RotateSpeed = 15;  // degrees a second

 private:
  void Update() override;
};

// Wanders between preset local points.
class ActionRandomMove : public Component {
 public:
  struct PointsData {
    bool operator==(const PointsData&) const = default;

    Vec2 pos;
    float time = 0;  // from setting out for this point to setting out for the next
  };

  void startWork(Object& rect);
  void stop() { routineMove.Stop(); }

  bool autoPlay = false;
  float moveNextPointTime = 0;
  std::vector<PointsData> allPoints;

 private:
  void OnCreate() override;
  Routine Wander(Ref<Object> rect);
  int IndexAfter(const PointsData& point) const;

  RoutineHandle routineMove;
};

// A marker with no behaviour.
class MoveUp : public Component {};

}  // namespace popcove
