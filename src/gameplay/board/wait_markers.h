// Markers with which effects keep a turn from ending before they have.
#pragma once

#include "engine/scene/component.h"

namespace popcove {

// Holds the board for as long as its object lives.
class WaitForAnimControl final : public Component {
  void OnCreate() override;
  void OnDestroy() override;
};

// On a bubble that an effect is going to destroy.
class WaitForDestroyComponent final : public Component {
 public:
  static void Mark(Object& bubble);
  static void Unmark(Object& bubble);
  static bool AnyExists() { return count_ > 0; }

 private:
  void OnCreate() override { ++count_; }
  void OnDestroy() override { --count_; }

  static inline int count_ = 0;
};

// Waits until no marked bubble is left.
Routine WaitWhileDestroy();

// On one leaf of the grow power, whose animation reports its end here.
class BeginLeafAnimation final : public Component {
 public:
  void OnFinishedAnimation() { finished = true; }
  // Calls back at once if the leaf has grown, else after the fixed step in which it has.
  void OnFinished(Action callback) { StartRoutine(CallWhenFinished(std::move(callback))); }
  Routine UntilFinished();

 private:
  Routine CallWhenFinished(Action callback);

  bool finished = false;
};

}  // namespace popcove
