/*
 * Plays one named clip at a time. Play selects an entry and sets up the playhead; LateUpdate
 * advances it, shows the pose, raises the events it passed and ends a clip that runs once. All
 * clips share one set of bindings, so each animated value has a single rest value to return to.
 * Callbacks may start or stop clips in the middle of an update, which is noticed by comparing
 * plays_.
 */
#include "engine/anim/clip_player.h"

#include "engine/app/time.h"
#include "engine/base/catalog.h"

namespace popcove {

ClipPlayer::ClipPlayer(Clip clip) : automatic_("default") { AddClip(automatic_, std::move(clip)); }

// A name already held keeps its first clip, and the new one is dropped.
ClipPlayer& ClipPlayer::AddClip(std::string name, Clip clip) {
  Wrap wrap = clip.IsLooping() ? Wrap::Loop : Wrap::Once;
  if (!Has(name)) entries_.push_back({std::move(name), std::move(clip), wrap});
  return *this;
}

bool ClipPlayer::Load(std::string_view path) {
  const Clip* clip = Catalog<Clip>::Find(path);
  if (clip) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    AddClip(std::string(path.substr(path.rfind('/') + 1)), *clip);
  } else {
    Log::MissingResource("clip", path);
  }
  return clip != nullptr;
}

bool ClipPlayer::Has(std::string_view name) const { return std::ranges::count(entries_, name, &Entry::name) > 0; }

std::vector<std::string> ClipPlayer::ClipNames() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) names.push_back(entry.name);
  return names;
}

float ClipPlayer::Length(std::string_view name) const {
  auto entry = std::ranges::find(entries_, name, &Entry::name);
  return entry == entries_.end() ? 0 : entry->clip.Length();
}

// An unknown name is logged and leaves the current clip running.
void ClipPlayer::Play(std::string_view name, float startFraction) {
  Entry* entry = Require(name);
  if (!entry) return;
  ++plays_;
  playing_ = true;
  current_ = entry;
  playhead_ = Playhead(entry->clip.Length(), entry->wrap == Wrap::Loop);
  playhead_.Seek(startFraction * entry->clip.Length());
  ShowPose();
}

void ClipPlayer::Play() {
  if (!entries_.empty()) Play(automatic_.empty() ? entries_.front().name : automatic_);
}

void ClipPlayer::Stop() {
  ++plays_;
  playing_ = false;
}

void ClipPlayer::Rewind() {
  Stop();
  // Indices stay valid should a binding be added during the loop; deque iterators would not.
  for (std::size_t i = 0; i < bindings_.size(); ++i) bindings_[i].Rest();
}

void ClipPlayer::WrapMode(std::string_view name, Wrap wrap) {
  if (Entry* entry = Require(name)) entry->wrap = wrap;
  // The playhead holds its own loop setting, so a clip already playing has to be told as well.
  if (IsPlaying(name)) playhead_.Loops(wrap == Wrap::Loop);
}

void ClipPlayer::Speed(std::string_view name, float speed) {
  if (Entry* entry = Require(name)) entry->speed = speed;
}

void ClipPlayer::Time(std::string_view name, float time) {
  // The pose follows at the next LateUpdate.
  if (IsPlaying(name)) playhead_.Seek(time);
}

void ClipPlayer::AddEvent(std::string_view name, float time, Action action) {
  Entry* entry = Require(name);
  if (!entry) return;
  auto& moments = entry->moments;
  moments.insert(std::ranges::upper_bound(moments, time, {}, &Moment::time), {time, std::move(action)});
}

void ClipPlayer::OnEnable() {
  // Since disabling stops the player, this is a clip that was started while disabled; it takes
  // precedence over the automatic one.
  if (playing_) {
    ShowPose();
  } else if (!automatic_.empty()) {
    Play();
  }
}

void ClipPlayer::LateUpdate() {
  if (!playing_) return;
  const Entry& entry = *current_;
  // The counter and a copy of the playhead are taken before any callback runs. If one calls Play,
  // the counter differs and the remaining events of the old clip are skipped.
  const unsigned play = plays_;
  playhead_.Advance(Time::Delta() * entry.speed);
  const Playhead step = playhead_;
  ShowPose();

  for (const Clip::Cue& cue : entry.clip.Cues()) {
    if (play == plays_ && step.Met(cue.time)) onEvent.Raise(cue.name);
  }
  // Actions are copied out first, because one that calls AddEvent on this clip would grow the
  // vector being walked.
  std::vector<Action> due;
  for (const Moment& moment : entry.moments) {
    if (step.Met(moment.time)) due.push_back(moment.action);
  }
  for (const Action& action : due) {
    if (play == plays_) action();
  }

  // ClampForever passes its end and goes on playing. Stop comes before OnClipEnd so that a
  // follow-up clip started there is not stopped again.
  if (play != plays_ || !step.MetEnd() || entry.wrap != Wrap::Once) return;
  Stop();
  OnClipEnd(entry.clip);
}

ClipPlayer::Entry* ClipPlayer::Require(std::string_view name) {
  auto entry = std::ranges::find(entries_, name, &Entry::name);
  if (entry != entries_.end()) return &*entry;
  Log::MissingResource("clip", fmt::format("{} on {}", name, Self().Name()));
  return nullptr;
}

// Reuses the binding of the same object and channel. A second one would record the pose left by an
// earlier clip as the rest value.
const Binding* ClipPlayer::Bind(const Track& track, bool required) {
  Object* target = track.path.empty() ? &Self() : Self().FindChild(track.path);
  if (!target) {
    if (required) Log::MissingResource("animated child", Self().Name() + "/" + track.path);
    return nullptr;
  }
  for (const Binding& known : bindings_) {
    if (known.Is(*target, track.channel)) return &known;
  }
  return &bindings_.emplace_back(*target, track.channel);
}

// Waits while the object is inactive: it may be a template whose children are still being built.
void ClipPlayer::ShowPose() {
  if (!Self().ActiveInHierarchy()) return;
  Entry& entry = *current_;
  const std::vector<Track>& tracks = entry.clip.Tracks();
  // Missing children are stored as null, which keeps bindings and tracks at matching indices and
  // reports each only once per entry. A child added later is not looked up again.
  while (entry.bindings.size() < tracks.size()) {
    entry.bindings.push_back(Bind(tracks[entry.bindings.size()], entry.clip.NeedsEveryChild()));
  }
  // Only what the new clip does not drive goes back to rest: after a clip moving X and Y, one that
  // moves just X resets Y.
  if (Entry* before = std::exchange(shown_, &entry); before && before != &entry) {
    for (const Binding* binding : before->bindings) {
      if (binding && std::ranges::count(entry.bindings, binding) == 0) binding->Rest();
    }
  }
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (entry.bindings[i]) entry.bindings[i]->Show(tracks[i], playhead_.Time());
  }
}

}  // namespace popcove
