// How a rig looks: its parts dressed, posed by its tracks and drawn.
#include "engine/anim/rig.h"
#include "engine/base/log.h"
#include "engine/draw/art_frame.h"
#include "engine/draw/painter.h"

namespace popcove {
namespace {

constexpr std::string_view kSkinMark = "{skin}";

}  // namespace

// What the tracks change about a part. Offset and turn are added to its rest and stretch
// multiplies it, so their defaults leave the part where it rests. Set assigns instead of adding,
// so a higher track overrides only the channels it animates.
struct Rig::PartPose {
  void Set(const Track& track, float time) {
    float value = track.ValueAt(time);
    switch (track.channel) {
      case Channel::X:
        offset.x = value;
        break;
      case Channel::Y:
        offset.y = value;
        break;
      case Channel::Rotation:
        turn = value;
        break;
      case Channel::ScaleX:
        stretch.x = value;
        break;
      case Channel::ScaleY:
        stretch.y = value;
        break;
      case Channel::Red:
        tint.r = Clamp01(value);
        break;
      case Channel::Green:
        tint.g = Clamp01(value);
        break;
      case Channel::Blue:
        tint.b = Clamp01(value);
        break;
      case Channel::Alpha:
        tint.a = Clamp01(value);
        break;
      case Channel::GroupAlpha:
        groupAlpha = Clamp01(value);
        break;
      case Channel::Active:
        active = value != 0;
        break;
      case Channel::Picture:
        picture = &track.PictureAt(time);
        break;
    }
  }

  // Weight 0 keeps this pose and 1 gives the other. A turn of 10 blended halfway to 350 moves by
  // -10 to 0, not up to 180. `active` and `picture` are not mixed, so they switch as soon as a
  // fade begins.
  void BlendTowards(const PartPose& other, float weight) {
    offset = Lerp(offset, other.offset, weight);
    // The short way round, or a part that has spun would unwind.
    turn += std::remainder(other.turn - turn, 360.0f) * weight;
    stretch = Lerp(stretch, other.stretch, weight);
    tint = Lerp(tint, other.tint, weight);
    groupAlpha = Lerp(groupAlpha, other.groupAlpha, weight);
  }

  Vec2 offset;
  float turn = 0;
  Vec2 stretch{1, 1};
  Color tint;
  float groupAlpha = 1;
  bool active = true;
  const std::string* picture = nullptr;  // instead of the part's own
  // Once placed, groupAlpha and active include those of the parents.
  bool placed = false;
  Affine toWorld;
};

void Rig::Draw(Painter& painter) {
  if (!design_) return;
  const Affine spriteToArt = Affine::From({}, 0, {kUnitsPerWorldUnit, kUnitsPerWorldUnit});
  const Pose pose = CurrentPose();
  for (std::size_t i = 0; i < pose.size(); ++i) {
    const PartPose& part = pose[i];
    // The part, its group and the whole rig each scale the alpha: 0.5, 0.5 and 0.8 draw the part
    // at 0.2.
    Color color = (part.tint * tint_).WithAlpha(part.tint.a * part.groupAlpha * tint_.a);
    if (!part.active || color.a <= 0) continue;
    if (Sprite picture = part.picture ? Skinned(*part.picture) : pictures_[i]) {
      painter.DrawSprite(picture, part.toWorld * spriteToArt, color, design_->Parts()[i].rest.blend);
    }
  }
}

Vec2 Rig::PartPosition(std::string_view part) const {
  int index = design_ ? design_->IndexOf(part) : RigDesign::kNoPart;
  // Poses the whole figure for one answer, as no pose is kept between calls.
  if (index != RigDesign::kNoPart) return CurrentPose()[index].toWorld.origin;
  Log::MissingResource("rig part", fmt::format("{}: {}", path_, part));
  return Position();
}

// Keeps one entry for each part, joints included, since Draw finds pictures by the part's index.
// Needs design_ to be set.
void Rig::Dress() {
  pictures_.clear();
  for (const RigDesign::PartData& part : design_->Parts()) {
    pictures_.push_back(Skinned(skin_ ? skin_->pictures.Get(part.name, part.picture) : part.picture));
  }
}

Sprite Rig::Skinned(std::string path) const {
  // Searches again after each replacement, so a path may hold the mark more than once. Without a
  // skin the path stays as it is.
  for (std::size_t at; skin_ && (at = path.find(kSkinMark)) != std::string::npos;) {
    path.replace(at, kSkinMark.size(), skin_->text);
  }
  return Sprite(path);
}

Rig::Pose Rig::CurrentPose() const {
  Pose pose = RestPose();
  for (const Lane& lane : lanes_) {
    // Copied before the current take is applied, so the old and the new animation both build on
    // what the lower tracks left. With 0.025 seconds left of a 0.1 second fade, the old one still
    // counts for a quarter.
    Pose fading = lane.fadeLeft > 0 ? pose : Pose();
    Apply(lane.current, pose);
    if (fading.empty()) continue;
    Apply(lane.fading, fading);
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i].BlendTowards(fading[i], Clamp01(lane.fadeLeft / crossFade_));
  }

  PartPose root;
  // Flipping in the root mirrors the whole figure, since every chain of parents ends there.
  root.toWorld = ArtFrame(Self()) * Affine::From({}, 0, {flipX_ ? -1 : 1, 1});
  for (int part = 0; part < std::ssize(pose); ++part) Place(pose, part, root);
  return pose;
}

Rig::Pose Rig::RestPose() const {
  Pose pose(design_->Parts().size());
  for (std::size_t i = 0; i < pose.size(); ++i) {
    pose[i].tint = design_->Parts()[i].rest.tint;
    pose[i].active = design_->Parts()[i].rest.active;
  }
  return pose;
}

void Rig::Apply(const Take& take, Pose& pose) {
  if (!take.animation) return;
  const std::vector<Track>& tracks = take.animation->clip.Tracks();
  const float time = take.playhead.Time();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (int part = take.animation->parts[i]; part != RigDesign::kNoPart) pose[part].Set(tracks[i], time);
  }
}

void Rig::Place(Pose& pose, int index, const PartPose& root) const {
  PartPose& part = pose[index];
  // Placing a part places its parents first, whatever the list order. The mark makes later visits
  // return, or groupAlpha would be multiplied again for a parent with several children.
  if (std::exchange(part.placed, true)) return;
  const RigDesign::PartData& data = design_->Parts()[index];
  if (data.parent != RigDesign::kNoPart) Place(pose, data.parent, root);
  const PartPose& parent = data.parent == RigDesign::kNoPart ? root : pose[data.parent];
  const PartRest& rest = data.rest;
  part.toWorld =
      parent.toWorld * Affine::From(rest.at + part.offset, rest.rotation + part.turn, rest.scale * part.stretch);
  part.groupAlpha *= parent.groupAlpha;
  part.active = part.active && parent.active;
}

}  // namespace popcove
