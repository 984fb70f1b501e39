#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "core/events/event_bus.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace popcove {

class Ball;
class ClipPlayer;
class Image;
class ParticleSystem;
class Rig;

// The rocket meter: it fills with every bubble popped by a match, and when full turns the loaded bubble into a rocket.
class CollectBubbles final : public Component {
 public:
  // How many bubbles fill it in a level that began with `totalBallCount`.
  static int FullCount(int level, int totalBallCount);

  void ShowFlyEffect(const std::vector<Ball*>& listb);
  // Counts one bubble, if the meter is taking any.
  void ShowFlyEffect(Vec2 startPos, float delay);
  // Flies one of its sparks anywhere.
  Tween SendSpark(Vec2 from, Vec2 to, float speed, float delay = 0) const;
  void SetRocketFull();
  // Fires a full meter, unless the loaded bubble has a power already.
  void SetLanughPower();
  void SetRocketHand(bool isShow) { jumpHandObj->Active(isShow); }
  // Points at a full meter on every sixth shot.
  void SetRocketHandWithShootBall(EEvent::Param a);

  // Set by the scene.
  Template flyEffect;
  Template collectEffect;
  Ref<Rig> rocket;
  Ref<Image> liquid;
  Ref<ParticleSystem> rocketFullParticle;
  Ref<Object> jumpHandObj;
  Ref<ClipPlayer> rocketAni;

  int collectNum = 0;

 private:
  void Start() override { StartRoutine(ShowRocket()); }

  Routine ShowRocket();
  Routine FillRocketProgress(float progress);
  Routine WaitToSetPower();
  Routine FlyToLauncher();
  bool IsCounting() const;
  void ShowProgress(float progress);
  void ShowArrival();

  std::unordered_set<std::string> listBallName;  // already counted
  float progressLast = 0;
  int shootBallCount = 0;
  bool waitReset = false;  // full, and not yet fired
  bool showArrivalEffect = false;
  bool isFull = false;
};

}  // namespace popcove
