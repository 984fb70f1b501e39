#pragma once

#include <string>

#include "core/types/shop_types.h"
#include "engine/scene/object.h"
#include "gameplay/board/game_state.h"

namespace popcove {

// Opens the popup that belongs to each status of a level, and chooses what to offer a player who is short of gold.
class MenuManager final : public Component {
 public:
  // Its own object, under which the win's fireworks go.
  static inline Ref<Object> menuTrans;

  // Opens the best offer for a player who is short of gold.
  static void AutoShowShopOrGoldPig(ShopOpenType reason, const Action& closeAction = {});

  // At the start of a level that has no help items of its own.
  static void ShowRandomItemDialog();

  // After an offer closed unbought: the lucky wheel, for the reasons that come of playing on.
  static void WhenShopOrGoldPigClose(ShopOpenType reason);

  // Queues the picture "Prefabs/Tutorial/" + `name`.
  static void ShowTutorialPanel(const std::string& name);

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  void OnStatusChanged(GameState status);
};

}  // namespace popcove
