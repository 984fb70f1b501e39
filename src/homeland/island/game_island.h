#pragma once

#include "engine/scene/object.h"
#include "homeland/island/island_data.h"

namespace popcove {

// The root of the island page. It shows the player's island, or makes up a neighbour to raid.
class GameIsland final : public Component {
 public:
  static inline Ref<GameIsland> ins;

  void showIsland(IslandMode mode);
  // Behind the loading mask, the page gives way to the slot machine and the bottom bar comes back.
  void LeaveForSlotMachine();

 private:
  void initCheck();
  void onIslandUpgrade(int islandId);

  bool initFlag = false;
  bool leaving_ = false;
};

}  // namespace popcove
