/*
 * Builds instruments from script lines and renders their notes as mono samples. An `instrument`
 * line opens an entry in the orchestra, and the layer lines after it add to that entry. To play a
 * tone, one pitch curve is computed and shared by the layers, which are summed into a single
 * buffer before the release fades its end.
 */
#include "instrument.h"

#include <algorithm>
#include <numbers>

#include "audio.h"

namespace popcove::sound {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHighestHertz = 14000;
constexpr double kDecayDecibels = -60;
// A layer that has faded to this level, -80 dB, is rendered no further.
constexpr double kInaudible = 1e-4;

double Ease(double progress) { return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress); }

// White noise through two state-variable band-passes, which stay stable while their centre moves. One alone hisses.
class NoiseBand {
 public:
  NoiseBand(double width, std::uint64_t seed) : dice_(seed), width_(width) {}

  // Needs a width above 0 and a frequency above 0 and below half the sample rate, where the
  // tangent is positive and finite. AddLayer's upper limit keeps to the latter.
  double Next(double hertz) {
    const double tuning = std::tan(kPi * hertz / kSampleRate);
    double sample = dice_.Roll();
    for (Stage& stage : stages_) {
      // Solved from both old states, so it must come before either is updated.
      const double band = (stage.band + tuning * (sample - stage.low)) / (1 + tuning * (tuning + width_));
      stage.band = 2 * band - stage.band;
      stage.low += 2 * tuning * band;
      // Such a band-pass gains 1 / width at its centre; this brings it back to 1 for the next
      // stage.
      sample = band * width_;
    }
    // Scaled so that a band is about as strong as a tone of its level, wherever it lies.
    return sample * std::sqrt(2 / (width_ * tuning));
  }

 private:
  struct Stage {
    double band = 0;
    double low = 0;
  };

  Dice dice_;
  double width_;
  Stage stages_[2];
};

// The note's frequency at each frame.
std::vector<double> PitchCurve(const Tone& tone, std::size_t frames) {
  const Instrument& instrument = *tone.instrument;
  std::vector<double> curve(frames, tone.pitch);
  if (tone.glide == 1 && instrument.bend == 0 && instrument.vibrato == 0) return curve;
  for (std::size_t i = 0; i < frames; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    // With a bend of 12 semitones, about 4.4 are left after one `settle`.
    const double bend = instrument.bend * std::exp(-time / instrument.settle);
    const double vibrato = instrument.vibrato * std::sin(2 * kPi * instrument.rate * time);
    // A power of the progress, so the slide covers equal musical intervals in equal times: a glide
    // of 2 stands at 1.41 halfway. The minimum holds the final pitch through the release.
    curve[i] *= Interval(bend + vibrato) * std::pow(tone.glide, std::min(time / tone.length, 1.0));
  }
  return curve;
}

void AddLayer(const Layer& layer, const std::vector<double>& pitch, std::vector<float>& samples) {
  // Clamped to the limit, a tone this high would sound at a wrong pitch, so it is left out. A
  // noise band is clamped instead.
  if (layer.width == 0 && pitch.front() * layer.ratio > kHighestHertz) return;
  // The factor for one sample: a decay of 1 s loses 60 dB over 44100 multiplications.
  const double fade = layer.decay > 0 ? Gain(kDecayDecibels / (layer.decay * kSampleRate)) : 1;
  // Each pitch has its own noise, or a run of claps would ring like a pipe.
  NoiseBand noise(layer.width, std::llround(pitch.front()));
  double level = layer.level;
  double phase = 0;
  for (std::size_t i = 0; i < samples.size() && std::abs(level) > kInaudible; ++i) {
    const double hertz = std::min(pitch[i] * layer.ratio, kHighestHertz);
    const double wave = layer.width > 0 ? noise.Next(hertz) : std::sin(static_cast<float>(2 * kPi * phase));
    // The added 1 keeps the divisor above 0 when the attack is 0, and the first sample is silent
    // either way.
    samples[i] += static_cast<float>(wave * level * Ease(i / (layer.attack * kSampleRate + 1)));
    level *= fade;
    // Adding up cycles, rather than multiplying time by frequency, keeps the wave unbroken while
    // the pitch moves. A step is below 1 by the frequency limit, so one subtraction is enough to
    // wrap it.
    phase += hertz / kSampleRate;
    if (phase >= 1) phase -= 1;
  }
}

Layer ReadLayer(Line& line) {
  Layer layer;
  layer.level = line.TakeNumber("level", layer.level);
  layer.attack = line.TakeNumber("attack", layer.attack);
  layer.decay = line.TakeNumber("decay", layer.decay);
  return layer;
}

// A string plucked at `position` along its length: its upper harmonics are weaker and die sooner.
void AddString(Line& line, Instrument& instrument) {
  constexpr double kDampingPerHarmonic = 0.45;
  const Layer fundamental = ReadLayer(line);
  const double harmonics = line.Number(line.Word(1));
  const double position = line.TakeNumber("position", 0.2);
  for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
    Layer& layer = instrument.layers.emplace_back(fundamental);
    layer.ratio = harmonic;
    // The first harmonic keeps its level. At position 0.2 the fifth vanishes, as the string is
    // plucked at its node, and the sixth is negative, which is why AddLayer compares the absolute
    // level.
    layer.level *= std::sin(kPi * position * harmonic) / std::sin(kPi * position) / std::pow(harmonic, 1.6);
    // The third harmonic of a string with a decay of 1 s fades in 0.53 s. A decay of 0 stays 0 and
    // holds.
    layer.decay /= 1 + kDampingPerHarmonic * (harmonic - 1);
  }
}

Instrument ReadInstrument(Line& line) {
  Instrument instrument;
  instrument.release = line.TakeNumber("release", instrument.release);
  instrument.bend = line.TakeNumber("bend", instrument.bend);
  instrument.settle = line.TakeNumber("settle", instrument.settle);
  instrument.vibrato = line.TakeNumber("vibrato", instrument.vibrato);
  instrument.rate = line.TakeNumber("rate", instrument.rate);
  // PitchCurve divides by `settle`.
  if (instrument.release <= 0 || instrument.settle <= 0) line.Fail("release and settle must be above 0");
  return instrument;
}

}  // namespace

std::vector<float> Synthesise(const Tone& tone) {
  // The extra frame means the buffer is not empty even for a tiny release, as AddLayer needs when
  // it reads the first pitch.
  const std::size_t releaseFrames = FramesIn(tone.instrument->release) + 1;
  std::vector<float> samples(FramesIn(tone.length) + releaseFrames);
  const std::vector<double> pitch = PitchCurve(tone, samples.size());
  for (const Layer& layer : tone.instrument->layers) AddLayer(layer, pitch, samples);
  // Counted back from the last sample, which is multiplied by 0. The square makes the middle of
  // the release a quarter as loud.
  for (std::size_t left = 0; left < releaseFrames; ++left) {
    const float remaining = static_cast<float>(left) / releaseFrames;
    samples[samples.size() - 1 - left] *= remaining * remaining;
  }
  return samples;
}

bool Orchestra::Read(Line& line) {
  const std::string& command = line.Command();
  if (command == "instrument") {
    // Elements of a std::map stay where they are when others are added, so this pointer remains
    // valid. A repeated name replaces the earlier instrument, layers included.
    current_ = &(instruments_[line.Word(1)] = ReadInstrument(line));
  } else if (command == "tone" || command == "noise") {
    Layer& layer = Current(line).layers.emplace_back(ReadLayer(line));
    layer.ratio = line.Number(line.Word(1));
    // A width above 0 is what makes AddLayer render noise; a tone keeps 0.
    if (command == "noise") layer.width = line.TakeNumber("width", 1);
  } else if (command == "string") {
    AddString(line, Current(line));
  } else {
    return false;
  }
  return true;
}

Instrument& Orchestra::Current(const Line& line) {
  if (!current_) line.Fail("a layer belongs under an instrument");
  return *current_;
}

}  // namespace popcove::sound
