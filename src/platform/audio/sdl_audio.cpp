/*
 * Plays clips by handing their data to SDL2_mixer and noting in one slot per channel which voice
 * it was last given. Play loads the clip through a cache, picks a channel and writes a new voice
 * number into its slot. The later calls turn a voice back into a channel through ChannelOf, which
 * also asks the mixer whether that channel still sounds, so no callback is needed when a clip
 * ends.
 */
#include "platform/audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "platform/audio/sound_file.h"

namespace popcove::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

}  // namespace

struct SdlAudio::Decoder {
  explicit Decoder(SoundFile file) : bytes(std::move(file.bytes)) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (file.isMusic) {
      music.reset(Mix_LoadMUS_RW(stream, SDL_TRUE));
    } else {
      effect.reset(Mix_LoadWAV_RW(stream, SDL_TRUE));
      bytes = std::string();
    }
  }

  // Declared first so that it is destroyed last: SDL_RWFromConstMem copies nothing, so the music
  // must not outlive these bytes.
  std::string bytes;  // which the music reads as it plays
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> effect{nullptr, Mix_FreeChunk};
};

SdlAudio::SdlAudio() {
  hasDevice_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
  if (hasDevice_) {
    Mix_AllocateChannels(kEffectChannels);
  } else {
    Log::Warning("playing without sound: {}", SDL_GetError());
  }
}

SdlAudio::~SdlAudio() {
  // Effects and music have to be freed while the mixer is still open.
  decoders_.clear();
  if (hasDevice_) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Suspended(bool suspended) {
  suspended_ = suspended;
  for (int channel = 0; hasDevice_ && channel <= kMusicChannel; ++channel) ApplyPause(channel);
}

Voice SdlAudio::Play(const std::string& clip, float gain, bool loop) {
  const Decoder* decoder = hasDevice_ ? Load(clip) : nullptr;
  if (!decoder) return Voice::None;
  int channel = decoder->music ? kMusicChannel : ClaimEffectChannel();
  // A free channel's old voice is no longer active, so this halts something only when a busy
  // channel is taken over.
  Stop(channels_[channel].voice);
  // The mixer keeps a channel's volume from one clip to the next, so it is set before the new clip
  // starts.
  SetGain(channel, gain);
  int repeats = loop ? kForever : 0;
  int result = decoder->music ? Mix_PlayMusic(decoder->music.get(), repeats)
                              : Mix_PlayChannel(channel, decoder->effect.get(), repeats);
  if (result < 0) return Voice::None;
  channels_[channel] = {.voice = Voice{++lastVoice_}, .loops = loop};
  // A sound started while the application is suspended has to wait with the others.
  ApplyPause(channel);
  return channels_[channel].voice;
}

void SdlAudio::Stop(Voice voice) {
  std::optional<int> channel = ChannelOf(voice);
  if (!channel) return;
  if (channel == kMusicChannel) {
    Mix_HaltMusic();
  } else {
    Mix_HaltChannel(*channel);
  }
}

void SdlAudio::Paused(Voice voice, bool paused) {
  std::optional<int> channel = ChannelOf(voice);
  if (!channel) return;
  channels_[*channel].paused = paused;
  ApplyPause(*channel);
}

void SdlAudio::Gain(Voice voice, float gain) {
  if (std::optional<int> channel = ChannelOf(voice)) SetGain(*channel, gain);
}

const SdlAudio::Decoder* SdlAudio::Load(const std::string& clip) {
  // The entry stays null when loading fails, so a bad clip is looked for and reported once and is
  // silent from then on.
  auto [entry, isNew] = decoders_.try_emplace(clip);
  if (!isNew) return entry->second.get();
  std::optional<SoundFile> file = SoundFile::Read(clip);
  if (!file) return nullptr;
  auto decoder = std::make_unique<Decoder>(std::move(*file));
  if (decoder->music || decoder->effect) {
    entry->second = std::move(decoder);
  } else {
    Log::Error("cannot decode {}: {}", clip, Mix_GetError());
  }
  return entry->second.get();
}

// When all are busy the oldest one-shot gives way, since it has mostly died away.
int SdlAudio::ClaimEffectChannel() const {
  // Pairs compare the loop flag first, then the voice number, which grows with each start. With a
  // loop as voice 3 and one-shots as 9 and 12, voice 9 gives way; a loop does so only when every
  // effect channel loops.
  auto worth = [this](int channel) { return std::pair(channels_[channel].loops, channels_[channel].voice); };
  int oldest = 0;
  for (int channel = 0; channel < kEffectChannels; ++channel) {
    if (!IsBusy(channel)) return channel;
    if (worth(channel) < worth(oldest)) oldest = channel;
  }
  return oldest;
}

std::optional<int> SdlAudio::ChannelOf(Voice voice) const {
  auto found = std::ranges::find(channels_, voice, &Channel::voice);
  if (voice == Voice::None || found == channels_.end()) return std::nullopt;
  int channel = static_cast<int>(found - channels_.begin());
  // A slot keeps its voice after the sound ends, so a match counts only while the channel is busy.
  return IsBusy(channel) ? std::optional(channel) : std::nullopt;
}

bool SdlAudio::IsBusy(int channel) {
  return (channel == kMusicChannel ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
}

void SdlAudio::SetGain(int channel, float gain) {
  int volume = static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME));
  if (channel == kMusicChannel) {
    Mix_VolumeMusic(volume);
  } else {
    Mix_Volume(channel, volume);
  }
}

void SdlAudio::ApplyPause(int channel) const {
  bool held = suspended_ || channels_[channel].paused;
  if (channel == kMusicChannel) return held ? Mix_PauseMusic() : Mix_ResumeMusic();
  return held ? Mix_Pause(channel) : Mix_Resume(channel);
}

}  // namespace popcove::platform
