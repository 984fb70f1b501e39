/*
 * Loops one tune at a time on a single source. Play picks the clip, PlayIfOn lets the stored
 * switch decide whether it sounds, and currentType keeps the track that resume and a regained
 * focus return to.
 */
#include "core/media/music_base.h"

#include "engine/audio/audio_source.h"
#include "engine/save/prefs.h"
#include "engine/scene/object.h"

namespace popcove {
namespace {

constexpr char kSwitchKey[] = "musicOn";

}  // namespace

void MusicBase::OnCreate() {
  musicOn = Prefs::GetInt(kSwitchKey, 1) == 1;
  instance = this;
  audioSource = Self().GetOrAdd<AudioSource>();
  audioSource->Loop(true);
}

void MusicBase::Play(Type type) {
  if (type != Type::None) {
    isPause = false;
    currentType = type;
  }
  audioSource->Clip(musicClips[static_cast<int>(type)]);
  PlayIfOn();
}

void MusicBase::pause() {
  isPause = true;
  // None neither clears isPause nor touches currentType, so the flag set above holds and resume
  // finds the track.
  Play(Type::None);
}

void MusicBase::resume() { Play(currentType); }

void MusicBase::setMusicSwitch() {
  musicOn = !musicOn;
  Prefs::SetInt(kSwitchKey, musicOn);
  if (!isPause) PlayIfOn();
}

void MusicBase::OnApplicationFocus(bool focused) {
  if (!isPause) Play(focused ? currentType : Type::None);
}

void MusicBase::PlayIfOn() {
  if (musicOn) {
    audioSource->Play();
  } else {
    audioSource->Stop();
  }
}

}  // namespace popcove
