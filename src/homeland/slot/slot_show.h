#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace popcove {

class ParticleSystem;
class Rig;
struct cf_slotReward;

// The machine's face, lights, showers and sounds. It decides and pays nothing.
class SlotShow final : public Component {
 public:
  void Spin();
  // The reels have stopped on this reward, or on none.
  void Result(const cf_slotReward* reward, bool isTriple);
  // The player has no spin to spend.
  void Refuse();

  // Each has the animations "idle", "spin", "win", "jackpot" and "miss".
  std::vector<Ref<Rig>> performers;
  Ref<ParticleSystem> coinShower;
  Ref<ParticleSystem> shieldShower;
  Ref<ParticleSystem> spinShower;
  Ref<ParticleSystem> confetti;
  Ref<Object> spinCounter;
  AudioClip whirr{"Sound/slot_spin"};
  AudioClip fanfare{"Sound/slot_jackpot"};

 private:
  void Perform(std::string_view animation);
};

}  // namespace popcove
