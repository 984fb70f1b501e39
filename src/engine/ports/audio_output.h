#pragma once

#include <cstdint>
#include <string>

namespace popcove {

// One playing of a clip. Numbers are never used twice, so it is safe to ask about a voice that has long ended.
enum class Voice : std::uint64_t { None };

// The loudspeaker. Clips are resource paths without the extension: an effect is a ".wav", music an ".ogg".
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // None if it cannot be played; a missing clip is also an error. A gain of 1 plays the clip as it was recorded.
  virtual Voice Play(const std::string& clip, float gain, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void Paused(Voice voice, bool paused) = 0;
  virtual void Gain(Voice voice, float gain) = 0;
  // True until it ends or is stopped, also while it is paused.
  virtual bool IsActive(Voice voice) const = 0;
};

}  // namespace popcove
