#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace popcove {

class AudioMixer;
class AudioSource;

// The player of all sound effects, and the player's sound switch. It lives for the whole run.
//
//   SoundBase::Play(&SoundBase::pops);
//   SoundBase::Play(&SoundBase::combo, step);
class SoundBase : public Component {
 public:
  using Clips = std::vector<AudioClip>;

  static constexpr char kVolumeParameter[] = "soundVolume";
  static inline Ref<SoundBase> Instance;

  // Shorthands that do nothing while there is no player. An index beyond the list is silent.
  static void Play(AudioClip SoundBase::*effect);
  static void Play(Clips SoundBase::*effects, int index);
  static void PlayRandom(Clips SoundBase::*effects);
  static void PlayLimited(AudioClip SoundBase::*effect);

  void PlaySound(const AudioClip& clip);
  void PlaySoundsRandom(const Clips& clips);
  // For sounds that many objects ask for at the same moment: only the first is heard.
  void PlayLimitSound(const AudioClip& clip);

  void setSoundSwitch();

  bool soundOn = true;
  Ref<AudioMixer> mixer;

  AudioClip click{"Sound/click"};
  AudioClip swap{"Sound/swap"};
  AudioClip shot{"Sound/shot"};
  AudioClip getStar{"Sound/getStar"};
  AudioClip elfinstart{"Sound/elfinstart"};
  AudioClip elfinelimination{"Sound/elfinelimination"};
  AudioClip save{"Sound/save"};
  AudioClip turret{"Sound/turret"};
  AudioClip openclose{"Sound/openclose"};
  AudioClip getgold{"Sound/getgold"};
  AudioClip getprop{"Sound/getprop"};
  AudioClip luckywheel{"Sound/luckywheel"};
  AudioClip openbox{"Sound/openbox"};
  AudioClip goldpig{"Sound/goldpig"};
  AudioClip fail{"Sound/fail"};
  AudioClip victorycharacter{"Sound/victorycharacter"};
  AudioClip powerup_click{"Sound/powerup_click"};
  AudioClip powerup_fill{"Sound/powerup_fill"};
  AudioClip rocket{"Sound/rocket"};
  AudioClip elimination1{"Sound/elimination1"};
  AudioClip elimination2{"Sound/elimination2"};
  AudioClip bubble_cannon{"Sound/bubble_cannon"};
  AudioClip winSound{"Sound/winSound"};
  AudioClip pops{"Sound/pops"};
  AudioClip hit{"Sound/hit"};
  AudioClip kreakWheel{"Sound/kreakWheel"};
  AudioClip spark{"Sound/spark"};
  AudioClip gameOver{"Sound/gameOver"};
  AudioClip alert{"Sound/alert"};
  AudioClip aplauds{"Sound/aplauds"};
  AudioClip black_hole{"Sound/black_hole"};
  AudioClip leaf{"Sound/leaf"};
  AudioClip wave{"Sound/wave"};
  AudioClip bossHint{"Sound/bossHint"};
  AudioClip goldMore{"Sound/goldMore"};

  Clips emains = Numbered("Sound/emains", 3);
  // These two are indexed by a bubble's power; 0 is the rainbow.
  Clips itemready = Numbered("Sound/itemready", 6);
  Clips itemboom = Numbered("Sound/itemboom", 6);
  Clips combo = Numbered("Sound/combo", 5);
  Clips swish = Numbered("Sound/swish", 2);
  Clips baby = Numbered("Sound/baby", 3);

 private:
  static Clips Numbered(const std::string& path, int count);

  void OnCreate() override;
  void ApplySwitch();

  Ref<AudioSource> audioSource;
  Clips clipsPlaying;
};

// Sounds for an effect's animation events to call.
class SoundParticle : public Component {
 public:
  void Stop() { SoundBase::Play(&SoundBase::swish, 0); }
  void Hit() { SoundBase::Play(&SoundBase::hit); }
};

}  // namespace popcove
