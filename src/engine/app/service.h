#pragma once

#include <vector>

#include "engine/base/callback.h"

namespace popcove {

// The base of a port's implementation that answers later or follows the application's life. A service is called for
// as long as it exists, always on the main loop.
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  Service();
  virtual ~Service();

  // Runs the action at the start of the next frame, in the order of the calls.
  void NextFrame(Action action) { deferred_.push_back(std::move(action)); }

  // At the start of every frame.
  virtual void Poll() {}
  // These two come after the game's components have been told.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class App;

  static void PollAll();
  static void NotifyPause(bool paused);
  static void NotifyQuit();

  std::vector<Action> deferred_;
};

}  // namespace popcove
