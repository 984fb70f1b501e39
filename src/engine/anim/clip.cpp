/*
 * Builds clips and evaluates their tracks. The chained calls turn every kind of key, whether
 * vector, color, flag or picture, into plain float tracks, and all of them end in Add, which sorts
 * the keys and stretches the clip to cover them. ValueAt relies on that order and on a track
 * having at least one key.
 */
#include "engine/anim/clip.h"

#include "engine/base/catalog.h"

namespace popcove {
namespace {

// Times and eases are copied unchanged, so the separated components stay in step.
template <class Value>
Keys<float> OneField(const Keys<Value>& keys, float Value::*field) {
  Keys<float> result;
  for (const auto& key : keys) result.push_back({key.time, key.value.*field, key.ease});
  return result;
}

}  // namespace

// Even turns are at `from` and odd ones at `to`: Swing(0, 30, 0.4f) gives 0 at 0, 30 at 0.2 and 0
// at 0.4. The count must be at least 1, as the times are divided by it.
Keys<float> Swing(float from, float to, float seconds, int count) {
  Keys<float> keys;
  for (int turn = 0; turn <= 2 * count; ++turn) {
    keys.push_back({seconds * static_cast<float>(turn) / static_cast<float>(2 * count), turn % 2 == 0 ? from : to});
  }
  return keys;
}

float Track::ValueAt(float time) const {
  // Finds the first key strictly later than the time. Where two keys share a time, the later one
  // in the list therefore counts from that moment, and the span divided by below cannot be zero.
  auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<float>::time);
  if (next == keys.begin()) return next->value;
  auto last = std::prev(next);
  if (next == keys.end()) return last->value;
  return Lerp(last->value, next->value, Eased(next->ease, (time - last->time) / (next->time - last->time)));
}

Clip& Clip::Move(const std::string& path, const Keys<Vec2>& keys) {
  return MoveX(path, OneField(keys, &Vec2::x)).MoveY(path, OneField(keys, &Vec2::y));
}

Clip& Clip::Squash(const std::string& path, const Keys<Vec2>& keys) {
  return ScaleX(path, OneField(keys, &Vec2::x)).ScaleY(path, OneField(keys, &Vec2::y));
}

Clip& Clip::Tint(const std::string& path, const Keys<Color>& keys) {
  Add(path, Channel::Red, OneField(keys, &Color::r));
  Add(path, Channel::Green, OneField(keys, &Color::g));
  return Add(path, Channel::Blue, OneField(keys, &Color::b));
}

Clip& Clip::Active(const std::string& path, const Keys<bool>& keys) {
  Keys<float> steps;
  // Hold keeps the steps sharp. A blend from 0 to 1 would be non-zero, and so count as active,
  // before its key is reached.
  for (const auto& key : keys) steps.push_back({key.time, key.value ? 1.0f : 0.0f, Ease::Hold});
  return Add(path, Channel::Active, std::move(steps));
}

Clip& Clip::Picture(const std::string& path, const Keys<const char*>& keys) {
  Keys<float> steps;
  std::vector<std::string> pictures;
  for (const auto& key : keys) {
    // The size before the append is the index of the picture about to be added: 0 for the first
    // key, 1 for the second.
    steps.push_back({key.time, static_cast<float>(pictures.size()), Ease::Hold});
    pictures.emplace_back(key.value);
  }
  return Add(path, Channel::Picture, std::move(steps), std::move(pictures));
}

Clip& Clip::Event(float time, std::string name) {
  // Events at the same time stay in the order they were added.
  cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(name)});
  return Lasting(time);
}

Clip& Clip::Lasting(float seconds) {
  // Only ever lengthens: Lasting(0.3f) on a clip of 0.4 seconds leaves it at 0.4.
  length_ = std::max(length_, seconds);
  return *this;
}

Clip& Clip::Looping() {
  looping_ = true;
  return *this;
}

Clip& Clip::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

Clip& Clip::WherePresent() {
  needsEveryChild_ = false;
  return *this;
}

Clip& Clip::Add(const std::string& path, Channel channel, Keys<float> keys, std::vector<std::string> pictures) {
  // A track without keys would leave ValueAt nothing to return, so it is never stored. The stable
  // sort keeps keys of equal time in the order given, which lets a pair of them form a jump.
  if (keys.empty()) return *this;
  std::ranges::stable_sort(keys, {}, &Keyframe<float>::time);
  tracks_.push_back({path, channel, std::move(keys), std::move(pictures)});
  return Lasting(tracks_.back().keys.back().time);
}

ClipEntry::ClipEntry(std::string path, Clip clip) { Catalog<Clip>::Add(std::move(path), std::move(clip)); }

}  // namespace popcove
