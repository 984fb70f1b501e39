// A rig's playback: which animation is where. How that looks is in rig_pose.cpp.
#include "engine/anim/rig.h"

#include "engine/app/time.h"
#include "engine/base/catalog.h"

namespace popcove {

Rig::Rig(std::string_view designPath, std::string_view skin) {
  Design(designPath);
  if (!skin.empty()) Skin(skin);
}

bool Rig::DesignExists(std::string_view path) { return Catalog<RigDesign>::Find(path) != nullptr; }

// Looks the design up before changing anything, so an unknown path leaves the figure as it was.
// The skin is chosen before Dress, which reads it.
void Rig::Design(std::string_view path) {
  const RigDesign* design = Catalog<RigDesign>::Find(path);
  if (!design) return Log::MissingResource("rig", path);
  design_ = design;
  path_ = path;
  skin_ = design->Skins().empty() ? nullptr : &design->Skins().front();
  // The takes point into the old design's animations, so every track is emptied. takes_ keeps
  // counting, so later takes do not repeat an old serial.
  lanes_ = {};
  Dress();
  if (!StartingAnimation().empty()) Play(StartingAnimation());
}

void Rig::Skin(std::string_view name) {
  if (!HasSkin(name)) return Log::MissingResource("skin", fmt::format("{}: {}", path_, name));
  skin_ = &*std::ranges::find(design_->Skins(), name, &RigDesign::SkinData::name);
  Dress();
}

bool Rig::HasSkin(std::string_view name) const {
  return design_ && std::ranges::count(design_->Skins(), name, &RigDesign::SkinData::name) > 0;
}

// An unknown name gives a take without an animation, which Replace ignores, so the track carries
// on with what it has.
void Rig::Play(std::string_view name, Action completion, int track) {
  Replace(lanes_.at(track), Prepare(name, false, std::move(completion)));
}

void Rig::Loop(std::string_view name, int track) { Replace(lanes_.at(track), Prepare(name, true, {})); }

void Rig::Queue(std::string_view name, Action completion, int track) {
  Enqueue(lanes_.at(track), Prepare(name, false, std::move(completion)));
}

void Rig::QueueLoop(std::string_view name, int track) { Enqueue(lanes_.at(track), Prepare(name, true, {})); }

void Rig::Freeze(std::string_view name, float fraction, int track) {
  Take take = Prepare(name, false, {});
  if (!take.animation) return;
  // Looping goes off before the seek: at fraction 1 of a looping clip 2 seconds long, Time() would
  // wrap 2 to 0 and show the first pose instead of the last.
  take.playhead.Loops(false);
  take.playhead.Seek(fraction * Length(name));
  take.still = true;
  // Clears `advanced` too, so Begin starts no fade and the still pose shows at once.
  Stop(track);
  Begin(lanes_.at(track), std::move(take));
}

float Rig::Length(std::string_view animation) const {
  const Animation* found = Find(animation);
  return found ? found->clip.Length() : 0;
}

std::string_view Rig::Current(int track) const {
  const Animation* animation = lanes_.at(track).current.animation;
  return animation ? std::string_view(animation->name) : "";
}

std::string_view Rig::StartingAnimation() const {
  return design_ ? std::string_view(design_->StartingAnimation()) : "";
}

void Rig::LateUpdate() {
  for (Lane& lane : lanes_) {
    if (lane.current.animation) Advance(lane);
  }
}

void Rig::Advance(Lane& lane) {
  lane.advanced = true;
  lane.fadeLeft = std::max(0.0f, lane.fadeLeft - Time::Delta());
  if (lane.current.still) return;
  lane.current.playhead.Advance(Time::Delta() * speed_);
  const Animation& animation = *lane.current.animation;
  // A copy, since a cue's handler may replace lane.current while the loop still asks what this
  // step met.
  const Playhead step = lane.current.playhead;
  const unsigned serial = lane.serial;

  for (const Clip::Cue& cue : animation.clip.Cues()) {
    if (serial == lane.serial && step.Met(cue.time)) onEvent.Raise(cue.name);
  }
  // Begin gives a new serial and Stop resets it to 0, so either one, called from a cue's handler,
  // drops the rest of this step.
  if (serial != lane.serial || !step.MetEnd()) return;

  // The track moves on first, so that the callbacks have the last word on what it plays.
  Action completion = std::exchange(lane.current.onComplete, nullptr);
  // A finished one-shot is still, so Advance no longer moves it and the next Queue starts at once.
  // A loop stays live, but its completion has been taken and will not run again.
  lane.current.still = !step.Loops();
  if (!lane.queue.empty()) {
    // The queue goes before the clip's own Next. Begin is called directly because Replace would
    // clear the takes still waiting.
    Begin(lane, std::move(lane.queue.front()));
    lane.queue.erase(lane.queue.begin());
  } else if (lane.current.still && !animation.clip.Next().empty()) {
    Replace(lane, Prepare(animation.clip.Next(), false, {}));
  }
  completion();
  onComplete.Raise(animation.name);
}

const Rig::Animation* Rig::Find(std::string_view name) const {
  if (!design_) return nullptr;
  auto found = std::ranges::find(design_->Animations(), name, &Animation::name);
  return found == design_->Animations().end() ? nullptr : &*found;
}

Rig::Take Rig::Prepare(std::string_view name, bool loop, Action completion) const {
  const Animation* animation = Find(name);
  if (!animation) {
    Log::MissingResource("animation", fmt::format("{}: {}", path_, name));
    return {};
  }
  return {animation, Playhead(animation->clip.Length(), loop || animation->clip.IsLooping()), std::move(completion)};
}

void Rig::Replace(Lane& lane, Take take) {
  if (!take.animation) return;
  lane.queue.clear();
  Begin(lane, std::move(take));
}

void Rig::Enqueue(Lane& lane, Take take) {
  if (!lane.current.animation || lane.current.still) {
    Replace(lane, std::move(take));
  } else if (take.animation) {
    lane.queue.push_back(std::move(take));
  }
}

// Fades only from a pose that has been on show, so that an entrance does not begin with a glimpse of the idle pose.
void Rig::Begin(Lane& lane, Take take) {
  if (!IsRunning()) {
    lane.fadeLeft = 0;
  } else if (lane.advanced) {
    // The playhead is copied and then left alone, so the fade starts from a held pose. If A is on
    // show and B and C are played in one frame, Begin stores A for B and clears `advanced`; for C
    // it then keeps A, and the fade runs from A to C.
    lane.fading = {lane.current.animation, lane.current.playhead, {}};
    lane.fadeLeft = crossFade_;
  }
  lane.advanced = false;
  lane.current = std::move(take);
  lane.serial = ++takes_;
}

}  // namespace popcove
