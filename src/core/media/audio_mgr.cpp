/*
 * Plays sounds, named loops and one music track, looking keys up in audioInfos. One-shot sounds
 * rotate through a fixed set of child sources, loops get a child source per name, and music has a
 * single source whose key is remembered in sKeyMusic. OnCreate has to run first, since it makes
 * the sources and reads both switches from storage.
 */
#include "core/media/audio_mgr.h"

#include "data/records/storage_mgr.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace popcove {
namespace {

constexpr char kMusicKey[] = "IsMusicOn";
constexpr char kSoundKey[] = "IsSoundOn";

}  // namespace

void AudioMgr::OnCreate() {
  instance = this;
  asMusic = Self().AddChild("music").Add<AudioSource>();
  for (int i = 0; i < nAudioPoolCount; ++i) asSounds.emplace_back(AddSoundSource("sound_" + std::to_string(i)));
  IsMusicOn = StorageMgr::GetBool(kMusicKey, true);
  IsSoundOn = StorageMgr::GetBool(kSoundKey, true);
}

AudioSource& AudioMgr::AddSoundSource(std::string name) {
  auto& source = Self().AddChild(std::move(name)).Add<AudioSource>();
  source.Mixer(soundMixer.Get());
  return source;
}

const AudioInfo* AudioMgr::FindInfo(const std::string& key) const {
  auto found = audioInfos.find(key);
  if (found != audioInfos.end()) return &found->second;
  Log::Error("AudioMgr play not key:{}", key);
  return nullptr;
}

void AudioMgr::Play(AudioSource& source, const AudioClip& clip, float volume, bool loop, float delay) {
  source.Clip(clip);
  source.Loop(loop);
  source.Volume(volume);
  if (delay > 0) {
    source.PlayDelayed(delay);
  } else {
    source.Play();
  }
}

void AudioMgr::PlaySound(const std::string& key) {
  const AudioInfo* info = IsSoundOn ? FindInfo(key) : nullptr;
  if (!info) return;
  // The index starts at -1, so the first sound takes source 0, and with five sources 4 is followed
  // by 0. nAudioPoolCount must keep the value that sized asSounds in OnCreate, since a larger one
  // would index past its end.
  nCurPlayingIndex = (nCurPlayingIndex + 1) % nAudioPoolCount;
  Play(*asSounds[nCurPlayingIndex], info->clip, info->volume, /*loop=*/false);
}

void AudioMgr::PlaySoundLoop(const std::string& key, const std::string& alias) {
  const AudioInfo* info = IsSoundOn ? FindInfo(key) : nullptr;
  if (!info) return;
  const std::string& name = alias.empty() ? key : alias;
  // A new name gets an empty entry here and its source below; a known name keeps its source, which
  // switches to the new clip.
  Ref<AudioSource>& source = asLoops[name];
  if (!source) source = AddSoundSource(name);
  Play(*source, info->clip, info->volume, /*loop=*/true);
}

void AudioMgr::StopSoundLoop(const std::string& alias) {
  // Takes the entry out of the map, so a later loop of this name gets a new source. An unknown
  // alias gives an empty node and nothing happens.
  if (auto loop = asLoops.extract(alias)) {
    loop.mapped()->Stop();
    loop.mapped()->Self().Destroy();
  }
}

void AudioMgr::StopSoundAll() {
  for (const auto& source : asSounds) source->Stop();
  for (const auto& [alias, source] : asLoops) source->Stop();
}

void AudioMgr::PlayMusic(const std::string& key) {
  if (key == sKeyMusic) return;
  // Remembered even while music is off, so that SetMusicOn can start it later.
  sKeyMusic = key;
  StartTrack();
}

void AudioMgr::StartTrack() {
  const AudioInfo* info = FindInfo(sKeyMusic);
  if (info && IsMusicOn) Play(*asMusic, info->clip, info->volume, /*loop=*/true);
}

void AudioMgr::StopMusic() {
  sKeyMusic.clear();
  asMusic->Stop();
}

void AudioMgr::PauseMusic() { asMusic->Pause(); }

// A paused source does not count as playing, so its track starts over.
void AudioMgr::ResumeMusic() {
  if (!asMusic->IsPlaying() && !sKeyMusic.empty()) StartTrack();
}

void AudioMgr::SetMusicOn(bool on) {
  if (on == IsMusicOn) return;
  // Has to change before ResumeMusic, because StartTrack plays only while it is set.
  IsMusicOn = on;
  StorageMgr::SetBool(kMusicKey, on);
  if (on) {
    ResumeMusic();
  } else {
    PauseMusic();
  }
}

void AudioMgr::SetSoundOn(bool on) {
  if (on == IsSoundOn) return;
  IsSoundOn = on;
  StorageMgr::SetBool(kSoundKey, on);
}

}  // namespace popcove
