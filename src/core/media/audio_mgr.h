#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace popcove {

class AudioMixer;
class AudioSource;

struct AudioInfo {
  AudioClip clip;
  float volume = 1;
};
using AudioInfoDictionary = std::map<std::string, AudioInfo>;

// Plays sounds, loops and a music track by key, for the interface's buttons. It has switches of its own.
class AudioMgr : public Component {
 public:
  // Null when there is none.
  static AudioMgr* I() { return instance.Get(); }

  // Takes the pooled sources in turn, cutting off what the next one still plays.
  void PlaySound(const std::string& key);
  // The alias names the loop; without one the key does.
  void PlaySoundLoop(const std::string& key, const std::string& alias = {});
  void StopSoundLoop(const std::string& alias);
  void StopSoundAll();

  void PlayMusic(const std::string& key);
  void StopMusic();
  void PauseMusic();
  void ResumeMusic();

  void SetMusicOn(bool on);
  void SetSoundOn(bool on);

  static void Play(AudioSource& source, const AudioClip& clip, float volume, bool loop, float delay = 0);

  int nAudioPoolCount = 5;
  AudioInfoDictionary audioInfos;
  // Sounds and loops go through it, so that the player's sound switch silences them too.
  Ref<AudioMixer> soundMixer;
  bool IsMusicOn = true;
  bool IsSoundOn = true;

 private:
  void OnCreate() override;
  AudioSource& AddSoundSource(std::string name);
  const AudioInfo* FindInfo(const std::string& key) const;
  void StartTrack();

  static inline Ref<AudioMgr> instance;

  std::string sKeyMusic;
  int nCurPlayingIndex = -1;
  std::vector<Ref<AudioSource>> asSounds;
  std::map<std::string, Ref<AudioSource>> asLoops;
  Ref<AudioSource> asMusic;
};

}  // namespace popcove
