#pragma once

#include <deque>
#include <string_view>

#include "engine/anim/binding.h"
#include "engine/anim/playhead.h"
#include "engine/base/event.h"

namespace popcove {

enum class Wrap : std::uint8_t {
  Once,  // stops at its end, leaving the last pose
  Loop,
  ClampForever,  // goes on showing its last pose
};

// Plays named clips on its object and that object's children, one at a time. The rest pose is how a child stood when a
// clip first touched it; what one clip moved and the next does not goes back to rest.
//
// A name it does not hold is a missing resource.
class ClipPlayer : public Component {
 public:
  ClipPlayer() = default;
  // Plays the clip from its start whenever it is enabled: `object.Add<ClipPlayer>(Clip()...Looping())`.
  explicit ClipPlayer(Clip clip);

  ClipPlayer& AddClip(std::string name, Clip clip);
  // Adds the clip filed under a path, such as "Anim/Menu-new", by the last part of that path.
  bool Load(std::string_view path);
  bool Has(std::string_view name) const;
  std::vector<std::string> ClipNames() const;
  float Length(std::string_view name) const;
  // The clip that starts whenever the player is enabled.
  void PlayOnEnable(std::string name) { automatic_ = std::move(name); }

  // From the start, or from a fraction of its length; the pose shows at once.
  void Play(std::string_view name, float startFraction = 0);
  // Plays the clip that would start on enabling, or else the first.
  void Play();
  // Leaves the pose as it is.
  void Stop();
  // Stops, and puts everything back to rest.
  void Rewind();
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const { return playing_ && current_->name == name; }

  void WrapMode(std::string_view name, Wrap wrap);
  void Speed(std::string_view name, float speed);
  // Only the playing clip has a time other than 0.
  float Time(std::string_view name) const { return IsPlaying(name) ? playhead_.Time() : 0; }
  void Time(std::string_view name, float time);
  // Called whenever this player passes that moment of the clip.
  void AddEvent(std::string_view name, float time, Action action);

  // The events written into the clips, by their names.
  Event<const std::string&> onEvent;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  int UpdateOrder() const override { return kAnimationOrder; }
  virtual void OnClipEnd(const Clip&) {}
  bool HasPlayed() const { return current_ != nullptr; }

 private:
  struct Moment {
    float time;
    Action action;
  };
  struct Entry {
    std::string name;
    Clip clip;
    Wrap wrap;
    float speed = 1;
    std::vector<Moment> moments = {};
    std::vector<const Binding*> bindings = {};  // for each track once bound; null where the child is missing
  };

  void LateUpdate() override;
  Entry* Require(std::string_view name);
  const Binding* Bind(const Track& track, bool required);
  void ShowPose();

  // Deques, so that adding to them from a callback moves nothing.
  std::deque<Entry> entries_;
  std::deque<Binding> bindings_;
  Entry* current_ = nullptr;
  Entry* shown_ = nullptr;
  Playhead playhead_;
  std::string automatic_;
  unsigned plays_ = 0;  // changes when a callback starts or stops a clip
  bool playing_ = false;
};

}  // namespace popcove
