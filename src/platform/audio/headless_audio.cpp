/*
 * Keeps the books of playing sounds without producing any. Play finds a clip's length and notes
 * when its voice will end; everything else compares that time with the clock. Nothing runs in
 * between: an ended voice merely counts as inactive, and is removed when the next clip is played.
 */
#include "platform/audio/headless_audio.h"

#include <limits>
#include <utility>

#include "engine/app/time.h"
#include "platform/audio/sound_file.h"

namespace popcove::platform {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
// Effects are 16-bit mono at 44.1 kHz.
constexpr double kEffectBytesPerSecond = 2 * 44100;

bool HasEnded(const HeadlessAudio::Playing& playing) {
  // A paused voice is judged by the moment of its pause, so it cannot end while it waits.
  return playing.pausedAt.value_or(Time::Now()) >= playing.endTime;
}

}  // namespace

std::vector<std::string> HeadlessAudio::TakePlayed() { return std::exchange(played_, {}); }

std::vector<HeadlessAudio::Playing> HeadlessAudio::Audible() const {
  std::vector<Playing> audible;
  for (const auto& [voice, playing] : voices_) {
    if (!HasEnded(playing) && !playing.pausedAt && playing.gain > 0) audible.push_back(playing);
  }
  return audible;
}

Voice HeadlessAudio::Play(const std::string& clip, float gain, bool loop) {
  std::optional<double> length = LengthOf(clip);
  // A clip without a length gets no voice and is not noted as played.
  if (!length) return Voice::None;
  std::erase_if(voices_, [](const auto& entry) { return HasEnded(entry.second); });
  played_.push_back(clip);
  Voice voice{++lastVoice_};
  voices_[voice] = {clip, gain, loop ? kEndless : Time::Now() + *length};
  return voice;
}

void HeadlessAudio::Paused(Voice voice, bool paused) {
  if (!IsActive(voice)) return;
  Playing& playing = voices_.at(voice);
  // The end moves by the time spent paused: a voice due to end at 10, paused at 4 and resumed at
  // 7, ends at 13. Pausing twice shifts the end and the pause alike, so the time left stays the
  // same.
  playing.endTime += Time::Now() - playing.pausedAt.value_or(Time::Now());
  playing.pausedAt = paused ? std::optional(Time::Now()) : std::nullopt;
}

void HeadlessAudio::Gain(Voice voice, float gain) {
  if (IsActive(voice)) voices_.at(voice).gain = gain;
}

bool HeadlessAudio::IsActive(Voice voice) const { return voices_.contains(voice) && !HasEnded(voices_.at(voice)); }

std::optional<double> HeadlessAudio::LengthOf(const std::string& clip) {
  // The entry stays even if the read fails, so a clip's file is tried only once.
  auto [entry, isNew] = lengths_.try_emplace(clip);
  if (isNew) {
    if (auto file = SoundFile::Read(clip)) {
      // An effect of 44100 bytes lasts 44100 / 88200 = 0.5 seconds; music never ends by itself.
      entry->second = file->isMusic ? kEndless : static_cast<double>(file->bytes.size()) / kEffectBytesPerSecond;
    }
  }
  return entry->second;
}

}  // namespace popcove::platform
