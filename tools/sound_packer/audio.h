// Sampled sound, its units and its measures.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace popcove::sound {

constexpr int kSampleRate = 44100;

struct Audio {
  int channels = 1;
  std::vector<float> samples;  // Interleaved; full scale is 1.

  std::size_t Frames() const { return samples.size() / channels; }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
};

inline std::size_t FramesIn(double seconds) { return std::lround(seconds * kSampleRate); }
inline double Interval(double semitones) { return std::exp2(semitones / 12); }
inline double Gain(double decibels) { return std::pow(10, decibels / 20); }
inline double Decibels(double gain) { return 20 * std::log10(gain); }

// The highest sample, in dB below full scale.
double Peak(const Audio& audio);

// The power of the loudest fifth of a second in dB, discounting the bass as the ear does.
double Loudness(const Audio& audio);

// Chance that falls the same way in every build.
class Dice {
 public:
  explicit Dice(std::uint64_t seed = 1) : state_(seed) {}

  // Uniform from -1 to 1.
  double Roll() {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(state_ >> 40) / (1 << 23) - 1;
  }

 private:
  std::uint64_t state_;
};

}  // namespace popcove::sound
