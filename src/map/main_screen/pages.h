// The pages that the bottom bar turns to. The shop's is with the shop.
#pragma once

#include "engine/scene/template.h"
#include "homeland/island/game_island.h"
#include "ui/popup/base_layer.h"

namespace popcove {

class MainSceneMapLayer final : public BaseLayer {
 public:
  // Replaces the map with a new one, which builds itself.
  void Show();

  Template mapScrollPre;

 private:
  void Start() override;

  Ref<Object> mapObj;
};

// The relic album.
class MainSceneAncientLayer final : public BaseLayer {
  void Start() override;
};

class MainSceneIslandLayer final : public BaseLayer {
 public:
  Ref<GameIsland> gameIsland;
};

}  // namespace popcove
