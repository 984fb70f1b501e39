/*
 * Plays the animations, sounds and particle showers for a spin's start, its outcome and a refused
 * spin. Perform sends one animation name to all performers, and the public methods add the effects
 * that belong to the moment.
 */
#include "homeland/slot/slot_show.h"

#include "core/media/sound_base.h"
#include "engine/anim/rig.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "homeland/slot/slot_tables.h"

namespace popcove {
namespace {

constexpr Vec2 kShake{14, 0};
constexpr float kShakeTime = 0.4f;

void Sound(const AudioClip& clip) {
  if (SoundBase::Instance) SoundBase::Instance->PlaySound(clip);
}

}  // namespace

void SlotShow::Spin() {
  Perform("spin");
  Sound(whirr);
}

void SlotShow::Result(const cf_slotReward* reward, bool isTriple) {
  using enum SlotRewardType;
  // No reward and OTHER both look like a miss, even when isTriple is true.
  if (!reward || reward->rewardType == OTHER) return Perform("miss");
  if (!isTriple) return Perform("win");
  Perform("jackpot");
  Sound(fanfare);
  confetti->Play();
  if (reward->rewardType == COIN) coinShower->Play();
  if (reward->rewardType == DEFENSE) shieldShower->Play();
  if (reward->rewardType == SLOTCOUNT) spinShower->Play();
}

void SlotShow::Refuse() {
  Perform("miss");
  SoundBase::Play(&SoundBase::alert);
  // Finishes a shake that is still running, so that quick refusals in a row each start from the
  // counter's resting place.
  Tweens::Complete(*spinCounter);
  Tweens::PunchPosition(*spinCounter, kShake, kShakeTime);
}

void SlotShow::Perform(std::string_view animation) {
  for (const Ref<Rig>& performer : performers) performer->Play(animation);
}

}  // namespace popcove
