// Measures rendered clips as the game will load them, prints a table and fails on any that would sound wrong.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <numeric>
#include <string>

#include "audio.h"
#include "sox.h"

namespace popcove::sound {
namespace {

constexpr double kHighestPeak = -5;
constexpr double kQuietest = -30;
constexpr double kLoudest = -16;
constexpr double kShortestLoopSeconds = 30;
constexpr double kLongestEffectSeconds = 8;
constexpr double kSilence = 0.001;
constexpr double kCodecNoise = 0.002;  // Vorbis errs by about this much, and differently at the two ends of a file.
constexpr double kMostAlike = 0.9;

struct Clip {
  std::string name;
  bool loops;
  Audio audio;
};

// How far a sample lies from the line through the two before it. A click is a sudden, lone kink.
double Kink(const Audio& audio, std::ptrdiff_t index) {
  const std::ptrdiff_t size = audio.samples.size();
  const auto before = [&](int frames) { return audio.samples[(index + size - frames * audio.channels) % size]; };
  return std::abs(before(0) - 2 * before(1) + before(2));
}

// The kink at the seam, as a multiple of the sharpest in the few milliseconds on either side.
double SeamKink(const Audio& loop) {
  const std::ptrdiff_t reach = FramesIn(0.003) * loop.channels;
  double seam = 0;
  double around = kCodecNoise;
  for (std::ptrdiff_t i = -reach; i < reach; ++i) {
    double& sharpest = i >= 0 && i < 2 * loop.channels ? seam : around;
    sharpest = std::max(sharpest, Kink(loop, i));
  }
  return seam / around;
}

// The correlation of two waveforms: 1 for the same sound at any volume.
double Likeness(const std::vector<float>& a, const std::vector<float>& b) {
  const auto dot = [](const std::vector<float>& x, const std::vector<float>& y) {
    return std::inner_product(x.begin(), x.begin() + std::min(x.size(), y.size()), y.begin(), 0.0);
  };
  return std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
}

std::vector<std::string> Faults(const Clip& clip, const std::vector<Clip>& earlier) {
  const Audio& audio = clip.audio;
  if (audio.samples.empty()) return {"is empty"};
  std::vector<std::string> faults;
  if (Peak(audio) > kHighestPeak) faults.push_back("leaves no headroom");
  if (Loudness(audio) < kQuietest) faults.push_back("is too quiet");
  if (Loudness(audio) > kLoudest) faults.push_back("is too loud");
  if (clip.loops) {
    if (audio.Seconds() < kShortestLoopSeconds) faults.push_back("repeats too soon");
    if (SeamKink(audio) > 2) faults.push_back("clicks at its seam");
  } else {
    if (audio.Seconds() > kLongestEffectSeconds) faults.push_back("goes on too long");
    if (std::abs(audio.samples.front()) > kSilence) faults.push_back("clicks at its start");
    if (std::abs(audio.samples.back()) > kSilence) faults.push_back("clicks at its end");
  }
  for (const Clip& other : earlier) {
    if (other.loops == clip.loops && Likeness(audio.samples, other.audio.samples) > kMostAlike) {
      faults.push_back("sounds like " + other.name);
    }
  }
  return faults;
}

bool CheckClips(const std::vector<std::filesystem::path>& paths) {
  std::vector<Clip> clips;
  bool sound = !paths.empty();
  for (const std::filesystem::path& path : paths) {
    const bool loops = path.extension() == ".ogg";
    const Clip clip{path.stem(), loops, Decode(path, loops ? 2 : 1)};
    std::printf("%-18s %6.2f s  peak %5.1f dB  loudness %5.1f dB\n", clip.name.c_str(), clip.audio.Seconds(),
                Peak(clip.audio), Loudness(clip.audio));
    for (const std::string& fault : Faults(clip, clips)) {
      std::printf("FAULT: %s %s\n", clip.name.c_str(), fault.c_str());
      sound = false;
    }
    clips.push_back(clip);
  }
  return sound;
}

}  // namespace
}  // namespace popcove::sound

int main(int argc, char** argv) {
  try {
    return popcove::sound::CheckClips({argv + 1, argv + argc}) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sound_check: %s\n", error.what());
    return 1;
  }
}
