/*
 * Turns play, pause and volume requests into calls on the audio output port, keeping one entry per
 * started voice. Begin adds entries and drops finished ones; at most one entry is the source's own
 * clip, because Play stops the previous one first. A delay is counted down in Update, which then
 * calls Play.
 */
#include "engine/audio/audio_source.h"

#include "engine/app/time.h"
#include "engine/ports/port.h"

namespace popcove {
namespace {

AudioOutput& Output() { return Port<AudioOutput>(); }

}  // namespace

void AudioSource::Clip(AudioClip clip) {
  if (clip != clip_) StopClip();
  clip_ = std::move(clip);
}

void AudioSource::Volume(float volume) {
  volume_ = Clamp01(volume);
  ApplyVolume();
}

void AudioSource::Mixer(AudioMixer* mixer) {
  // Callbacks made from the same object and method compare equal, so this finds the handler added
  // below for the old mixer, which then no longer drives this source.
  if (mixer_) mixer_->onChange.Remove({this, &AudioSource::ApplyVolume});
  mixer_ = mixer;
  if (mixer_) mixer_->onChange.Add({this, &AudioSource::ApplyVolume});
  ApplyVolume();
}

void AudioSource::Play() {
  StopClip();
  UnPause();
  Begin(clip_, 1, false);
}

void AudioSource::PlayDelayed(float seconds) {
  StopClip();
  UnPause();
  if (clip_ && IsRunning()) delayLeft_ = seconds;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) { Begin(clip, volume, true); }

void AudioSource::Stop() {
  for (const Sound& sound : std::exchange(sounds_, {})) Output().Stop(sound.voice);
  delayLeft_.reset();
  paused_ = false;
}

void AudioSource::Pause() {
  paused_ = true;
  for (const Sound& sound : sounds_) Output().Paused(sound.voice, true);
}

void AudioSource::UnPause() {
  if (!std::exchange(paused_, false)) return;
  for (const Sound& sound : sounds_) Output().Paused(sound.voice, false);
}

bool AudioSource::IsPlaying() const {
  auto isActive = [](const Sound& sound) { return Output().IsActive(sound.voice); };
  return !paused_ && (delayLeft_ || std::ranges::any_of(sounds_, isActive));
}

void AudioSource::Update() {
  if (!delayLeft_ || paused_) return;
  *delayLeft_ -= Time::Delta();
  // Play clears the delay through StopClip, so this fires once.
  if (*delayLeft_ <= 0) Play();
}

void AudioSource::Begin(const AudioClip& clip, float volume, bool isOneShot) {
  if (!clip || !IsRunning()) return;
  std::erase_if(sounds_, [](const Sound& sound) { return !Output().IsActive(sound.voice); });
  // The sound's own volume is stored without the gain, so ApplyVolume can rebuild the product:
  // source 0.5, mixer 0.1 and sound 0.8 give 0.04.
  sounds_.push_back({Output().Play(clip.Path(), Gain() * volume, loop_ && !isOneShot), volume, isOneShot});
}

void AudioSource::StopClip() {
  delayLeft_.reset();
  auto own = std::ranges::find(sounds_, false, &Sound::isOneShot);
  if (own == sounds_.end()) return;
  Output().Stop(own->voice);
  sounds_.erase(own);
}

void AudioSource::ApplyVolume() {
  for (const Sound& sound : sounds_) Output().Gain(sound.voice, Gain() * sound.volume);
}

float AudioSource::Gain() const { return volume_ * (mixer_ ? mixer_->Gain() : 1); }

}  // namespace popcove
