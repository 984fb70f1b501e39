// Scenes: one is active at a time, and loading another destroys all that was not kept across scenes.
//
//   void BuildTitle(Object& scene) { scene.AddChild("Camera")...; }
//   const SceneEntry kTitle("title", 0, BuildTitle);
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/template.h"

namespace popcove {

struct SceneEntry {
  SceneEntry(std::string name, int buildIndex, Template::Builder build);
};

// A scene on its way. Scenes change between frames, never inside one.
class SceneLoad {
 public:
  // Progress stops here while activation is held back.
  static constexpr float kReadyProgress = 0.9f;

  explicit SceneLoad(std::string name) : name_(std::move(name)) {}

  float Progress() const { return progress_; }
  bool IsDone() const { return progress_ >= 1; }
  void AllowActivation() { allowed_ = true; }

 private:
  friend class Scenes;

  std::string name_;
  float progress_ = 0;
  bool allowed_ = false;
};

class Scenes {
 public:
  // Switches at the start of the next frame. A later request replaces one that is still waiting.
  static void Load(std::string name);
  // Switches once the load has been allowed to activate.
  static std::shared_ptr<SceneLoad> LoadHeldBack(std::string name);

  // Empty and -1 before the first scene.
  static const std::string& ActiveName();
  static int ActiveIndex();
  // True while the old scene's components are hearing of their end.
  static bool IsUnloading();

  // Raised with the scene's name, after its components are created and enabled and before they start.
  static Event<const std::string&>& OnLoaded();

  // The application's step.
  static void Advance();
};

}  // namespace popcove
