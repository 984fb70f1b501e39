// Small things that liven a level up and have no say in it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace popcove {

class ParticleSystem;
class Rig;

// Shows a word of praise in the image on its object, for a moment.
class Perfect final : public Component {
 public:
  Routine PerfectAction();

  std::vector<std::string> images;

 private:
  void OnEnable() override { StartRoutine(PerfectAction()); }
};

// Picks one kind of weather for the level, or none.
class WeatherControll final : public Component {
 public:
  std::vector<Ref<Object>> weather;

 private:
  void Start() override;
};

// The rig on its object reminds the player that the bubbles can be swapped, and keeps out of the way while they aim.
class TransformTipsControll final : public Component {
 public:
  void ShowTransform();

  float time = 2;  // from the last aim until it comes back

 private:
  void Start() override;
  void Update() override;
  void FadeTowards(float alpha);

  Ref<Rig> skeletonAnimation;
  float untilFirstShow_ = 5;
  float interval = 0;
  bool show = false;
  bool firstshow = true;
  bool setclear = false;
};

// Points its particles at the launcher, and hides once they have stopped.
class LightContainerLamp final : public Component {
 public:
  static inline Event<> OnFinished;

  void Hide() { Active(false); }

 private:
  void Start() override;
  void Update() override;

  Ref<ParticleSystem> ps;
  Ref<Object> catapult;
};

}  // namespace popcove
