#include "piece.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "sox.h"

namespace popcove::sound {
namespace {

// Effects overlap each other and the music, so no clip may use the whole scale.
constexpr double kPeakCeiling = -6;
// sox clips what it is given, and a raw mix can be of any size.
constexpr double kPeakIntoReverb = -12;
constexpr double kReverbTailSeconds = 3;

void Amplify(Audio& audio, double decibels) {
  const auto gain = static_cast<float>(Gain(decibels));
  for (float& sample : audio.samples) sample *= gain;
}

void AddToEffect(const Note& note, const std::vector<float>& samples, Audio& mix) {
  const std::size_t start = FramesIn(note.time);
  mix.samples.resize(std::max(mix.samples.size(), start + samples.size()));
  for (std::size_t i = 0; i < samples.size(); ++i)
    mix.samples[start + i] += static_cast<float>(note.level * samples[i]);
}

// What rings on past the end of the loop is heard over its beginning.
void AddToLoop(const Note& note, const std::vector<float>& samples, Audio& mix) {
  const double angle = (note.pan + 1) * std::numbers::pi / 4;
  const auto left = static_cast<float>(note.level * std::cos(angle));
  const auto right = static_cast<float>(note.level * std::sin(angle));
  std::size_t at = 2 * FramesIn(note.time) % mix.samples.size();
  for (const float sample : samples) {
    mix.samples[at++] += left * sample;
    mix.samples[at++] += right * sample;
    if (at == mix.samples.size()) at = 0;
  }
}

Audio Mix(const Piece& piece) {
  Audio mix{.channels = piece.Loops() ? 2 : 1};
  mix.samples.resize(FramesIn(piece.loopSeconds) * mix.channels);
  // Music plays the same few tones over and over.
  std::map<Tone, std::vector<float>> played;
  for (const Note& note : piece.notes) {
    std::vector<float>& samples = played[note.tone];
    if (samples.empty()) samples = Synthesise(note.tone);
    (piece.Loops() ? AddToLoop : AddToEffect)(note, samples, mix);
  }
  return mix;
}

// The loop's own ending is played into the room first, so that its echo carries across the seam.
Audio ReverberateLoop(const Audio& loop, double room) {
  const auto leadIn =
      static_cast<std::ptrdiff_t>(std::min(FramesIn(kReverbTailSeconds), loop.Frames()) * loop.channels);
  Audio audio = loop;
  audio.samples.insert(audio.samples.begin(), loop.samples.end() - leadIn, loop.samples.end());
  audio = Reverberate(audio, room);
  audio.samples.erase(audio.samples.begin(), audio.samples.begin() + leadIn);
  return audio;
}

Audio ReverberateEffect(Audio effect, double room) {
  effect.samples.resize(effect.samples.size() + FramesIn(kReverbTailSeconds));
  return Reverberate(effect, room);
}

// A tail too faint to hear would only keep one of the mixer's channels busy.
void TrimTail(Audio& effect) {
  constexpr double kFaintBelowPeak = -48;
  constexpr double kFadeSeconds = 0.02;
  const auto faint = static_cast<float>(Gain(Peak(effect) + kFaintBelowPeak));
  std::vector<float>& samples = effect.samples;
  while (std::abs(samples.back()) < faint) samples.pop_back();
  const std::size_t fade = std::min(FramesIn(kFadeSeconds), samples.size());
  for (std::size_t left = 0; left < fade; ++left) samples[samples.size() - 1 - left] *= static_cast<float>(left) / fade;
}

}  // namespace

bool Piece::ReadShared(Line& line) {
  if (line.Command() == "loudness") {
    loudness = line.Number(line.Word(1));
  } else if (line.Command() == "room") {
    room = line.Number(line.Word(1));
  } else {
    return orchestra.Read(line);
  }
  return true;
}

Audio Render(const Piece& piece) {
  Audio audio = Mix(piece);
  if (!std::isfinite(Loudness(audio))) throw std::runtime_error("nothing is played");
  Amplify(audio, kPeakIntoReverb - Peak(audio));
  if (piece.room > 0) audio = piece.Loops() ? ReverberateLoop(audio, piece.room) : ReverberateEffect(audio, piece.room);
  if (!piece.Loops()) TrimTail(audio);
  Amplify(audio, std::min(piece.loudness - Loudness(audio), kPeakCeiling - Peak(audio)));
  return audio;
}

}  // namespace popcove::sound
