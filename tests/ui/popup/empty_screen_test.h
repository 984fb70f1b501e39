#pragma once

#include "content/scenes/scene_basics.h"
#include "core/scenes/base_scene.h"
#include "engine/scene/scenes.h"
#include "support/play_test.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

// A started game in a scene that opens no popups of its own.
class EmptyScreenTest : public PlayTest {
 protected:
  explicit EmptyScreenTest(const playtest::Options& options = {}) : PlayTest(options) {
    static const SceneEntry kEmpty("empty", -1, [](Object& scene) {
      BuildSceneBasics(scene);
      scene.AddChild("Scene").Add<BaseScene>();
    });
    Play("launch empty\nwait 0.1");
  }
};

}  // namespace popcove
