// Components that draw the eye by pulsing their object's scale.
#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace popcove {

// A quick squash.
class AT_ActionShake : public Component {
 public:
  void shakeXYZ(Action endCall = {});
  void shakeXYZEditor() { shakeXYZ(); }
  // The height only.
  void shake(Action endCall = {});

  float scaleOffset = 0.05f;

 private:
  void Shake(Tween (*scale)(Object&, float, float), Action endCall);

  Sequence seq;
};

// A pulse, `count` times or for ever. Unless it plays only once, it starts after a second.
class ActionBreathe : public Component {
 public:
  // Type 1 and 2 choose Breathe1 and Breathe2, any other Breathe3.
  static void add(Object& trans, int tp = 1, int count = Tween::kForever);
  // Also resets the scale.
  static void remove(Object& trans);

  void Breathe1(int count);
  void Breathe2(int count);
  void Breathe3(int count);
  void stop() { seq.Kill(); }

  bool isStartPlay = false;

 private:
  struct Step {
    float scale;
    float seconds;
  };

  void OnCreate() override;
  void Breathe(std::initializer_list<Step> steps, int count);

  Sequence seq;
};

}  // namespace popcove
