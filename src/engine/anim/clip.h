// Clips: keyframed animation, played by a ClipPlayer, an Animator or a Rig.
//
//   const ClipEntry kHop("Anim/Hop", Clip()
//       .MoveY("Frog", {{0, 0}, {0.2f, 40, Ease::OutQuad}, {0.4f, 0, Ease::InQuad}})
//       .Rotate("Frog/Leg", Swing(0, 30, 0.4f))
//       .Event(0.4f, "land"));
//
// A track names a child by its path ("" is the object itself), or a rig's part by its name. Place, scale and rotation
// are relative to the rest pose, so 0, 1 and 0 change nothing; the other tracks give the value itself.
#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace popcove {

template <class Value>
struct Keyframe {
  float time;
  Value value;
  Ease ease = Ease::InOutSine;  // of the way to this key
};

// In order of time. The first value holds before the first key, and the last after the last.
template <class Value>
using Keys = std::vector<Keyframe<Value>>;

// There and back again, `count` times within `seconds`.
Keys<float> Swing(float from, float to, float seconds, int count = 1);

enum class Channel : std::uint8_t {
  X,
  Y,
  Rotation,
  ScaleX,
  ScaleY,
  Red,
  Green,
  Blue,
  Alpha,
  GroupAlpha,
  Active,
  Picture,
};

struct Track {
  float ValueAt(float time) const;
  const std::string& PictureAt(float time) const { return pictures[static_cast<std::size_t>(ValueAt(time))]; }

  std::string path;
  Channel channel;
  Keys<float> keys;
  std::vector<std::string> pictures;  // a Picture track's keys are indices into these
};

class Clip {
 public:
  struct Cue {
    float time;
    std::string name;
  };

  Clip& Move(const std::string& path, const Keys<Vec2>& keys);
  Clip& MoveX(const std::string& path, Keys<float> keys) { return Add(path, Channel::X, std::move(keys)); }
  Clip& MoveY(const std::string& path, Keys<float> keys) { return Add(path, Channel::Y, std::move(keys)); }
  Clip& Rotate(const std::string& path, Keys<float> keys) { return Add(path, Channel::Rotation, std::move(keys)); }
  Clip& Scale(const std::string& path, const Keys<float>& keys) { return ScaleX(path, keys).ScaleY(path, keys); }
  Clip& ScaleX(const std::string& path, Keys<float> keys) { return Add(path, Channel::ScaleX, std::move(keys)); }
  Clip& ScaleY(const std::string& path, Keys<float> keys) { return Add(path, Channel::ScaleY, std::move(keys)); }
  // Scales the two axes separately.
  Clip& Squash(const std::string& path, const Keys<Vec2>& keys);
  // Of that one sprite, graphic or part.
  Clip& Alpha(const std::string& path, Keys<float> keys) { return Add(path, Channel::Alpha, std::move(keys)); }
  // Of it and all below it, in a canvas or a rig.
  Clip& GroupAlpha(const std::string& path, Keys<float> keys) {
    return Add(path, Channel::GroupAlpha, std::move(keys));
  }
  // Leaves the alpha alone.
  Clip& Tint(const std::string& path, const Keys<Color>& keys);
  Clip& Active(const std::string& path, const Keys<bool>& keys);
  // By sprite path.
  Clip& Picture(const std::string& path, const Keys<const char*>& keys);
  Clip& Event(float time, std::string name);

  // A clip lasts until its last key or event, unless it is made longer.
  Clip& Lasting(float seconds);
  Clip& Looping();
  // What an Animator or a Rig plays after it.
  Clip& Then(std::string next);
  // A track whose child is missing is skipped, instead of being an error.
  Clip& WherePresent();

  float Length() const { return length_; }
  bool IsLooping() const { return looping_; }
  bool NeedsEveryChild() const { return needsEveryChild_; }
  const std::string& Next() const { return next_; }
  const std::vector<Track>& Tracks() const { return tracks_; }
  const std::vector<Cue>& Cues() const { return cues_; }

 private:
  Clip& Add(const std::string& path, Channel channel, Keys<float> keys, std::vector<std::string> pictures = {});

  std::vector<Track> tracks_;
  std::vector<Cue> cues_;
  std::string next_;
  float length_ = 0;
  bool looping_ = false;
  bool needsEveryChild_ = true;
};

// Files a clip under a resource path.
struct ClipEntry {
  ClipEntry(std::string path, Clip clip);
};

}  // namespace popcove
