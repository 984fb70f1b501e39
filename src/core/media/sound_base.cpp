/*
 * Plays effects through one source that is kept across scenes, and applies the stored sound
 * switch. The static calls take a pointer to a member, so the clip is looked up on Instance only
 * once that is known to exist. The switch changes volumes and does not stop playback, so effects
 * are started even while it is off.
 */
#include "core/media/sound_base.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/save/prefs.h"
#include "engine/scene/object.h"

namespace popcove {
namespace {

constexpr char kSwitchKey[] = "soundOn";
constexpr float kOnDecibels = 1;
constexpr double kRepeatGap = 0.01;

}  // namespace

SoundBase::Clips SoundBase::Numbered(const std::string& path, int count) {
  Clips clips;
  // Counts from 0: "Sound/swish" with 2 gives Sound/swish_0 and Sound/swish_1.
  for (int i = 0; i < count; ++i) clips.emplace_back(path + "_" + std::to_string(i));
  return clips;
}

void SoundBase::OnCreate() {
  soundOn = Prefs::GetInt(kSwitchKey, 1) == 1;
  // The first player stays; a later one removes itself before it sets up a source.
  if (Instance) return Self().Destroy();
  Instance = this;
  Self().KeepAcrossScenes();
  audioSource = Self().GetOrAdd<AudioSource>();
  audioSource->Mixer(mixer.Get());
  ApplySwitch();
}

void SoundBase::Play(AudioClip SoundBase::*effect) {
  if (Instance) Instance->PlaySound((*Instance).*effect);
}

void SoundBase::Play(Clips SoundBase::*effects, int index) {
  if (!Instance) return;
  const Clips& clips = (*Instance).*effects;
  if (index >= 0 && index < std::ssize(clips)) Instance->PlaySound(clips[index]);
}

void SoundBase::PlayRandom(Clips SoundBase::*effects) {
  if (Instance) Instance->PlaySoundsRandom((*Instance).*effects);
}

void SoundBase::PlayLimited(AudioClip SoundBase::*effect) {
  if (Instance) Instance->PlayLimitSound((*Instance).*effect);
}

void SoundBase::PlaySound(const AudioClip& clip) { audioSource->PlayOneShot(clip); }

void SoundBase::PlaySoundsRandom(const Clips& clips) {
  if (!clips.empty()) PlaySound(clips[Random::Cosmetic().Range(0, static_cast<int>(clips.size()))]);
}

void SoundBase::PlayLimitSound(const AudioClip& clip) {
  if (std::ranges::count(clipsPlaying, clip) > 0) return;
  clipsPlaying.push_back(clip);
  PlaySound(clip);
  // Until kRepeatGap has passed this clip is refused, while other clips still play. It is captured
  // by value because the caller's reference may be gone by then.
  After(kRepeatGap, {this, [this, clip] { std::erase(clipsPlaying, clip); }});
}

void SoundBase::setSoundSwitch() {
  soundOn = !soundOn;
  Prefs::SetInt(kSwitchKey, soundOn);
  ApplySwitch();
}

void SoundBase::ApplySwitch() {
  audioSource->Volume(soundOn ? 1 : 0);
  if (mixer) mixer->SetFloat(kVolumeParameter, soundOn ? kOnDecibels : AudioMixer::kSilentDecibels);
}

}  // namespace popcove
