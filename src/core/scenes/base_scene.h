#pragma once

#include <string>

#include "core/types/scene_types.h"
#include "engine/scene/template.h"

namespace popcove {

class ShotControll3D;

// The script that every scene carries. It sees to it that the start-up object exists, whichever scene comes first.
class BaseScene : public Component {
 public:
  // Whether the active scene is one of those in the mask.
  static bool IsScene(SceneTypes mask);
  static const std::string& SceneName();

  // The launcher presentation of the live scene, if it has one.
  static inline Ref<ShotControll3D> shotController;

  Template globalMaster{"Prefabs/GlobalMaster"};
  SceneTypes sceneType = SceneTypes::ANY;
  Ref<ShotControll3D> _shotController;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  // An override calls this one.
  void Start() override;
};

class StartScene final : public BaseScene {
  void Start() override;
};

class GameScene final : public BaseScene {
  void Start() override;
};

}  // namespace popcove
