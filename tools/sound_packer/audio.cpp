/*
 * Measures samples in decibels, singly for the peak and over a sliding window for the loudness.
 * Silence or an empty clip gives minus infinity, which callers must expect.
 */
#include "audio.h"

#include <algorithm>
#include <numbers>

namespace popcove::sound {

double Peak(const Audio& audio) {
  float peak = 0;
  for (const float sample : audio.samples) peak = std::max(peak, std::abs(sample));
  return Decibels(peak);
}

double Loudness(const Audio& audio) {
  constexpr double kBassHertz = 120;
  constexpr double kBassFollow = 2 * std::numbers::pi * kBassHertz / kSampleRate;
  constexpr double kWindowSeconds = 0.2;

  std::vector<double> bass(audio.channels);
  std::vector<double> window(FramesIn(kWindowSeconds) * audio.channels);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < audio.samples.size(); ++i) {
    // Each channel follows its own bass; what remains after subtracting it is measured.
    double& low = bass[i % audio.channels];
    const double heard = audio.samples[i] - low;
    low += kBassFollow * heard;
    // A ring of squares keeps the sum current without adding up the window again. A steady sound
    // of 0.1 s fills half of it and measures 3 dB lower.
    double& oldest = window[i % window.size()];
    energy += heard * heard - oldest;
    oldest = heard * heard;
    most = std::max(most, energy);
  }
  return Decibels(std::sqrt(most / window.size()));
}

}  // namespace popcove::sound
