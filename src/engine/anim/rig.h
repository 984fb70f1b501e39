#pragma once

#include <array>

#include "engine/anim/playhead.h"
#include "engine/anim/rig_design.h"
#include "engine/base/event.h"
#include "engine/draw/sprite.h"

namespace popcove {

// A cut-out figure made from a RigDesign: `object.Add<Rig>("Rigs/Crab")`. It has the size of its art both on the board
// and in a canvas, and sorts as one thing. Its parts are not objects, and are only posed when someone looks.
//
// Animations on higher tracks override those on lower ones. An unknown design, animation or skin is a missing resource.
class Rig final : public Drawable {
 public:
  static constexpr int kTracks = 3;

  Rig() = default;
  explicit Rig(std::string_view designPath, std::string_view skin = {});

  static bool DesignExists(std::string_view path);
  const std::string& Design() const { return path_; }
  // Starts afresh as another figure.
  void Design(std::string_view path);
  std::string_view Skin() const { return skin_ ? std::string_view(skin_->name) : ""; }
  void Skin(std::string_view name);
  bool HasSkin(std::string_view name) const;

  // Replaces what the track plays and has queued, whose completions then never run. The animation plays once and holds
  // its last pose, unless its clip says Looping or Then. `onComplete` runs when it first reaches its end.
  void Play(std::string_view name, Action onComplete = {}, int track = 0);
  void Loop(std::string_view name, int track = 0);
  // After what the track has; a loop gives way at the end of its round.
  void Queue(std::string_view name, Action onComplete = {}, int track = 0);
  void QueueLoop(std::string_view name, int track = 0);
  // Stands still at a fraction of the animation's length.
  void Freeze(std::string_view name, float fraction, int track = 0);
  // Empties the track, so that its parts go back to rest.
  void Stop(int track = 0) { lanes_.at(track) = {}; }

  bool Has(std::string_view animation) const { return Find(animation) != nullptr; }
  float Length(std::string_view animation) const;
  // What the track plays or holds; empty when nothing.
  std::string_view Current(int track = 0) const;
  std::string_view StartingAnimation() const;

  float Speed() const { return speed_; }
  void Speed(float speed) { speed_ = speed; }
  // The seconds over which one animation blends into the next.
  void CrossFade(float seconds) { crossFade_ = seconds; }
  bool FlipX() const { return flipX_; }
  void FlipX(bool flip) { flipX_ = flip; }
  Color Tint() const { return tint_; }
  void Tint(Color tint) { tint_ = tint; }
  float Alpha() const { return tint_.a; }
  void Alpha(float alpha) { tint_.a = alpha; }

  // Where a part's pivot is in the world.
  Vec2 PartPosition(std::string_view part) const;

  void Draw(Painter& painter) override;

  // The events written into the clips, by their names.
  Event<const std::string&> onEvent;
  // With the animation's name, at its end and at the end of each round of a loop.
  Event<const std::string&> onComplete;

 private:
  using Animation = RigDesign::AnimationData;

  struct Take {
    const Animation* animation = nullptr;
    Playhead playhead;
    Action onComplete;
    bool still = false;  // frozen or finished
  };
  struct Lane {
    Take current;
    Take fading;
    float fadeLeft = 0;
    bool advanced = false;
    unsigned serial = 0;  // changes when a callback gives the track something else to play
    std::vector<Take> queue;
  };
  struct PartPose;
  using Pose = std::vector<PartPose>;

  int UpdateOrder() const override { return kAnimationOrder; }
  void LateUpdate() override;
  void Advance(Lane& lane);
  const Animation* Find(std::string_view name) const;
  Take Prepare(std::string_view name, bool loop, Action completion) const;
  void Replace(Lane& lane, Take take);
  void Enqueue(Lane& lane, Take take);
  void Begin(Lane& lane, Take take);

  void Dress();
  Sprite Skinned(std::string path) const;
  Pose CurrentPose() const;
  Pose RestPose() const;
  static void Apply(const Take& take, Pose& pose);
  void Place(Pose& pose, int part, const PartPose& root) const;

  std::string path_;
  const RigDesign* design_ = nullptr;
  const RigDesign::SkinData* skin_ = nullptr;
  std::vector<Sprite> pictures_;  // for each part
  std::array<Lane, kTracks> lanes_;
  unsigned takes_ = 0;
  Color tint_;
  float speed_ = 1;
  float crossFade_ = 0.1f;
  bool flipX_ = false;
};

}  // namespace popcove
