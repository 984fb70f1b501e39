#pragma once

#include <array>

#include "engine/draw/sprite.h"
#include "gameplay/extras/center_object.h"

namespace popcove {

class ParticleSystem;
class Rig;

// The boss. Only ghosts hurt it, and as it weakens it conjures waves of bubbles into the emptied layout.
class Boss final : public CenterObject {
 public:
  // The health left at which each phase begins.
  static constexpr std::array bossHpPercent{100, 80, 50, 20};

  void BossPreHit() {}
  void AttackTargetCount(int value);
  // Once the last ghost of an attack has arrived.
  void AfterAttackFinish();
  // An empty board is refilled.
  void CheckAround() override;

  // Set by the template.
  Sprite spriteTop;  // its portrait
  Ref<Rig> bossAnimation;
  Ref<ParticleSystem> extraEffect;  // may be absent
  Ref<ParticleSystem> hitEffect;    // may be absent
  int ghostDamage = 10;

  bool Finished = false;  // its health is gone
  int phase = 1;          // the next one to enter
  bool isGenerating = false;

 private:
  bool HasReachedNextPhase() const;
  void BossHit();
  void BossIdle();
  void BossCasting();
  Routine GenerateNewBall();
  Routine PlayWinAction();

  bool isDying_ = false;
};

}  // namespace popcove
