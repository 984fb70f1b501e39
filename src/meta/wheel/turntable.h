#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/template.h"

namespace popcove {

// Turns the wheel for three seconds and eases it to a stop with the drawn sector under the pointer, while the ring
// of lights blinks.
class Turntable final : public Component {
 public:
  enum class State { None, Start, End };

  // The wheel's angle at rest after the spin for that sector, less whole turns; `jitter` is from -5 to 4.
  static float StopAngle(int areaId, int jitter);

  void StartRotate(int areaId, Action callback);
  void CreateLights();
  bool IsTurning() const { return curState != State::None; }

  Ref<Object> node;
  Ref<Object> nodeLight;
  Template baseLights;              // a light whose first child is its lit half
  Vec2 baseLightPosition;           // of the first light, before its turn
  std::vector<Ref<Object>> lights;  // the lit halves
  float AcceleateTime = 1;
  int velocity = 3000;  // degrees a second
  float minTime = 3;

 private:
  void Update() override;
  void AreaCallback(int index);

  int lastIndex = -1;
  float _acceleateValue = 0;
  Action finishCallback;
  float _tmpAngle = 0;
  float _time = 0;
  float _endAngle = 0;
  State curState = State::None;
};

}  // namespace popcove
