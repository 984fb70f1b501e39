#pragma once

#include <algorithm>
#include <cmath>

#include "engine/app/time.h"

namespace popcove::platform {

// Keeps the game's frames to real time, whatever the display's rate. Times are seconds on any steady clock.
class FramePacer {
 public:
  // After a longer stall the game loses time, instead of racing ahead of the player.
  static constexpr int kMostFramesAtOnce = 6;

  explicit FramePacer(double now) : nextFrameAt_(now) {}

  double SecondsToWait(double now) const { return std::max(nextFrameAt_ - now, 0.0); }

  int TakeDueFrames(double now) {
    double due = std::max(std::floor((now - nextFrameAt_) * Time::kFramesPerSecond) + 1, 0.0);
    nextFrameAt_ += due / Time::kFramesPerSecond;
    return static_cast<int>(std::min<double>(due, kMostFramesAtOnce));
  }

  // Whether to draw now, so as to draw at most `perSecond` times a second. Half a frame early is on time, since
  // draws can only follow the game's frames.
  bool TakeDraw(double now, int perSecond) {
    if (now - lastDrawAt_ < 1.0 / perSecond - 0.5 / Time::kFramesPerSecond) return false;
    lastDrawAt_ = now;
    return true;
  }

 private:
  double nextFrameAt_;
  double lastDrawAt_ = -1e9;
};

}  // namespace popcove::platform
