#pragma once

#include "engine/base/callback.h"

namespace popcove {

class ActionFade;

// The curtain over the whole screen behind which pages and scenes are swapped. It swallows taps while it shows.
class LoadingMask {
 public:
  // Covers the screen, runs the first action, uncovers it and runs the second. A fade that is still running is cut
  // short, but its actions are not lost: they run first.
  static void showAndHide(float halfTime, Action halfAction, Action endAction = {});

 private:
  static bool initCheck();
  static void RunDueActions();

  static inline Ref<ActionFade> actFade;
  static inline Action dueAtHalf;
  static inline Action dueAtEnd;
};

}  // namespace popcove
