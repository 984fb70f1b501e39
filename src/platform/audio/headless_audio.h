#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/ports/audio_output.h"

namespace popcove::platform {

// Makes no sound, but remembers what it was asked to play. Effects end by game time; music plays until it is stopped.
class HeadlessAudio final : public AudioOutput {
 public:
  struct Playing {
    std::string clip;
    float gain;
    double endTime;
    std::optional<double> pausedAt;
  };

  // The clips started since the last call, in order; silenced ones too.
  std::vector<std::string> TakePlayed();
  // What a player would hear now, oldest first.
  std::vector<Playing> Audible() const;

  Voice Play(const std::string& clip, float gain, bool loop) override;
  void Stop(Voice voice) override { voices_.erase(voice); }
  void Paused(Voice voice, bool paused) override;
  void Gain(Voice voice, float gain) override;
  bool IsActive(Voice voice) const override;

 private:
  std::optional<double> LengthOf(const std::string& clip);

  std::map<std::string, std::optional<double>> lengths_;
  std::map<Voice, Playing> voices_;
  std::vector<std::string> played_;
  std::uint64_t lastVoice_ = 0;
};

}  // namespace popcove::platform
