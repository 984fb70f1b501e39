#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "engine/app/time.h"

namespace popcove {

// The application as the platform drives it: frames, pauses and the end.
class App {
 public:
  // One sixtieth of a second of the game, without drawing it.
  static void Frame();

  static void Paused(bool paused);
  static bool Paused() { return paused_; }
  static void Focused(bool focused);

  // Asks the platform to end the run after this frame.
  static void Quit() { quitting_ = true; }
  // Takes the request back, though never after a failure.
  static void CancelQuit() { quitting_ = failure_.has_value(); }
  // Ends the run because it cannot go on; the reason is shown to the player.
  static void Fail(std::string reason);
  static bool IsQuitting() { return quitting_; }
  static const std::optional<std::string>& Failure() { return failure_; }

  // How many times a second the screen is drawn, at most. The game's own frames keep to sixty whatever it says.
  static int TargetFrameRate() { return targetFrameRate_; }
  static void TargetFrameRate(int perSecond) { targetFrameRate_ = std::clamp(perSecond, 1, Time::kFramesPerSecond); }

  // The orderly end: tells every component, then destroys everything.
  static void Shutdown();

 private:
  static void RunFixedStep();

  static inline bool paused_ = false;
  static inline bool focused_ = true;
  static inline bool quitting_ = false;
  static inline std::optional<std::string> failure_;
  static inline int targetFrameRate_ = Time::kFramesPerSecond;
};

}  // namespace popcove
