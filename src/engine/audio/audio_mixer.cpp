/*
 * Stores one decibel level, announces each accepted change and converts the level to a linear
 * gain.
 */
#include "engine/audio/audio_mixer.h"

namespace popcove {

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  if (parameter != parameter_) return false;
  decibels_ = decibels;
  onChange.Raise();
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  return parameter == parameter_ ? std::optional(decibels_) : std::nullopt;
}

// 0 dB gives 1, -20 dB gives 0.1, and -80 dB or less gives exactly 0.
float AudioMixer::Gain() const { return decibels_ <= kSilentDecibels ? 0 : std::pow(10.0f, decibels_ / 20); }

}  // namespace popcove
