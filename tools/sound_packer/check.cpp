// Measures rendered clips as the game will load them, prints a table and fails on any that would sound wrong.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <numeric>
#include <span>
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
// Likeness compares outlines: the mean of every few frames, which keeps the sound's shape and is quick to compare.
constexpr int kOutlineStride = 10;
// A copy that starts this much earlier or later is still a copy.
constexpr double kLikenessReach = 0.05;

struct Clip {
  std::string name;
  bool loops;
  Audio audio;
  std::vector<float> outline;
};

std::vector<float> Outline(const Audio& audio) {
  const std::size_t width = static_cast<std::size_t>(kOutlineStride) * audio.channels;
  std::vector<float> outline(audio.samples.size() / width);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto from = audio.samples.begin() + static_cast<std::ptrdiff_t>(i * width);
    outline[i] = static_cast<float>(std::accumulate(from, from + static_cast<std::ptrdiff_t>(width), 0.0) / width);
  }
  return outline;
}

// How far a sample lies from the line through the two before it. A click is a sudden, lone kink.
double Kink(const Audio& audio, std::ptrdiff_t index) {
  const auto size = std::ssize(audio.samples);
  const auto before = [&](std::ptrdiff_t frames) {
    return audio.samples[(index + size - frames * audio.channels) % size];
  };
  return std::abs(before(0) - 2 * before(1) + before(2));
}

// The kink at the seam, as a multiple of the sharpest in the few milliseconds on either side.
double SeamKink(const Audio& loop) {
  const auto reach = static_cast<std::ptrdiff_t>(FramesIn(0.003)) * loop.channels;
  double seam = 0;
  double around = kCodecNoise;
  for (std::ptrdiff_t i = -reach; i < reach; ++i) {
    double& sharpest = i >= 0 && i < std::ptrdiff_t{2} * loop.channels ? seam : around;
    sharpest = std::max(sharpest, Kink(loop, i));
  }
  return seam / around;
}

// The correlation of two outlines at the offset where they match best: 1 for the same sound at any volume, even one
// that starts a little later.
double Likeness(const std::vector<float>& a, const std::vector<float>& b) {
  const auto dot = [](std::span<const float> x, std::span<const float> y) {
    return std::inner_product(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(std::min(x.size(), y.size())),
                              y.begin(), 0.0);
  };
  const double scale = std::sqrt(dot(a, a) * dot(b, b));
  if (scale == 0) return 0;
  const auto reach = static_cast<std::ptrdiff_t>(std::lround(kLikenessReach * kSampleRate / kOutlineStride));
  const auto later = [&dot](std::span<const float> x, std::span<const float> y, std::size_t lag) {
    return lag < x.size() ? std::abs(dot(x.subspan(lag), y)) : 0.0;
  };
  double best = 0;
  for (std::ptrdiff_t lag = 0; lag <= reach; ++lag) {
    best = std::max({best, later(a, b, lag), later(b, a, lag)});
  }
  return best / scale;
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
    if (other.loops == clip.loops && Likeness(clip.outline, other.outline) > kMostAlike) {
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
    Audio audio = Decode(path, loops ? 2 : 1);
    std::vector<float> outline = Outline(audio);
    const Clip clip{path.stem(), loops, std::move(audio), std::move(outline)};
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
