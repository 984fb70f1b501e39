// The clockwork behind Tween and Sequence handles.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace popcove {

class TweenState {
 public:
  // A new tween that the application advances from now on.
  static std::shared_ptr<TweenState> Start();

  bool IsOver() const { return ended_ || target.IsGone() || owner.IsGone(); }
  bool IsEndless() const { return loops < 0; }
  // Delay and all loops.
  double Length() const { return delay + duration * loops; }

  void Advance(double seconds) { Seek(elapsed_ + seconds); }
  void Complete();
  void End();
  // Takes a tween off the application's clock and puts it on this one's timeline.
  void Nest(double time, std::shared_ptr<TweenState> child);
  bool IsNested() const { return nested_; }

  Ref<const Entity> target;
  Ref<const Entity> owner;
  std::unique_ptr<Motion> motion;  // null for a timer or a sequence
  double duration = 0;             // of one loop
  double delay = 0;
  double lastAppendTime = 0;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  Ease ease = Ease::OutQuad;
  std::string id;
  Action onStart;
  Action onUpdate;
  Action onComplete;

 private:
  struct Entry {
    double time;
    std::shared_ptr<TweenState> tween;
  };

  void Seek(double time);
  void Rewind();
  void ShowLoop(float fraction);
  void ShowChildren(double time);
  void RewindChildren(double time);

  std::vector<Entry> children_;  // by time
  double elapsed_ = 0;
  double childTime_ = 0;
  int loop_ = 0;
  bool started_ = false;
  bool atEnd_ = false;
  bool nested_ = false;
  bool ended_ = false;
};

}  // namespace popcove
