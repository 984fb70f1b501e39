#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/ports/audio_output.h"

namespace popcove::platform {

// Sound through SDL2_mixer; silent where there is no sound device. Effects are decoded once and kept. Music is decoded
// as it plays, so it starts at once, but only one piece can play at a time: a new one takes over.
class SdlAudio final : public AudioOutput {
 public:
  SdlAudio();
  ~SdlAudio() override;

  // Holds all sound while the application is paused.
  void Suspended(bool suspended);

  Voice Play(const std::string& clip, float gain, bool loop) override;
  void Stop(Voice voice) override;
  void Paused(Voice voice, bool paused) override;
  void Gain(Voice voice, float gain) override;
  bool IsActive(Voice voice) const override { return ChannelOf(voice).has_value(); }

 private:
  static constexpr int kEffectChannels = 48;
  static constexpr int kMusicChannel = kEffectChannels;

  struct Decoder;
  struct Channel {
    Voice voice = Voice::None;
    bool paused = false;
    bool loops = false;
  };

  const Decoder* Load(const std::string& clip);
  int ClaimEffectChannel() const;
  std::optional<int> ChannelOf(Voice voice) const;
  static bool IsBusy(int channel);
  static void SetGain(int channel, float gain);
  void ApplyPause(int channel) const;

  std::map<std::string, std::unique_ptr<Decoder>> decoders_;
  std::array<Channel, kEffectChannels + 1> channels_;
  std::uint64_t lastVoice_ = 0;
  bool hasDevice_ = false;
  bool suspended_ = false;
};

}  // namespace popcove::platform
