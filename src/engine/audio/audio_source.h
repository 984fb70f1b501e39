#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/ports/audio_output.h"

namespace popcove {

// Plays its own clip, and any number of one-shots over it. It is silent unless it is running.
class AudioSource final : public Component {
 public:
  const AudioClip& Clip() const { return clip_; }
  // Another clip stops the one that plays.
  void Clip(AudioClip clip);
  // Counts from the next Play.
  bool Loop() const { return loop_; }
  void Loop(bool loop) { loop_ = loop; }
  // From 0 to 1. Like the mixer's, it also changes what is already playing.
  float Volume() const { return volume_; }
  void Volume(float volume);
  void Mixer(AudioMixer* mixer);

  // Always from the beginning.
  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(const AudioClip& clip, float volume = 1);

  // These concern the one-shots too. A source that waits out a delay is playing; a paused one is not.
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;

 private:
  struct Sound {
    Voice voice;
    float volume;
    bool isOneShot;
  };

  void Update() override;
  void OnDisable() override { Stop(); }

  void Begin(const AudioClip& clip, float volume, bool isOneShot);
  void StopClip();
  void ApplyVolume();
  float Gain() const;

  AudioClip clip_;
  Ref<AudioMixer> mixer_;
  std::vector<Sound> sounds_;
  std::optional<float> delayLeft_;
  float volume_ = 1;
  bool loop_ = false;
  bool paused_ = false;
};

}  // namespace popcove
