// Components that show or destroy objects when their time has come.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace popcove {

// Each time it is enabled, hides its objects and shows each after its own delay.
class ActionDelayShow : public Component {
 public:
  struct Entry {
    Ref<Object> obj;
    float deley = 0;
  };

  std::vector<Entry> objList;

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
};

class AutoDestroy : public Component {
 public:
  explicit AutoDestroy(float seconds = 1) : sec(seconds) {}

  void Hide() { Active(false); }

  float sec;  // from being enabled

 private:
  void OnEnable() override { Self().Destroy(sec); }
};

// Destroys an effect once its longest-lived particles have had their time.
class ParticleSystemControl : public Component {
 public:
  bool bDestroySelf = false;

 private:
  void OnCreate() override;
};

}  // namespace popcove
