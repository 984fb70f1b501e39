#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace popcove {

class AudioSource;

// Plays each scene's tune and owns the player's music switch. It is silent while the application has no focus.
class MusicBase : public Component {
 public:
  enum class Type { None, Start, Main, Game };

  static inline Ref<MusicBase> instance;

  // None is silence, and leaves the track to resume as it is.
  void Play(Type type);
  // Holds the music silent until it is resumed or a track is chosen.
  void pause();
  void resume();
  void setMusicSwitch();

  bool musicOn = true;
  bool isPause = false;
  Type currentType = Type::Main;
  std::array<AudioClip, 4> musicClips{AudioClip(), AudioClip("Sound/music_start"), AudioClip("Sound/music_main"),
                                      AudioClip("Sound/music_game")};

 private:
  void OnCreate() override;
  void OnApplicationFocus(bool focused) override;
  void PlayIfOn();

  Ref<AudioSource> audioSource;
};

}  // namespace popcove
