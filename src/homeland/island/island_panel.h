#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "homeland/island/island_data.h"

namespace popcove {

class Island;
class Label;

// An island with its owner's counts, and with either the player's buttons or the winnings of a raid.
class IslandPanel final : public Component {
 public:
  // The open panel of the player's own island, and that of a raid.
  static inline Ref<IslandPanel> self;
  static inline Ref<IslandPanel> neighbor;

  // Replaces the open panel of the same kind.
  static void show(Object& _pa, IslandMode mode, std::shared_ptr<Homeland::UserData> userData,
                   std::shared_ptr<IslandData> islandData);

  Ref<Object> islandContent;
  Ref<Object> selfInfo;      // holds "logBtn" and "slotBtn"
  Ref<Object> neighborInfo;  // holds a hint for each kind of raid, named after its mode
  Ref<Object> unreadMark;
  Ref<Label> coinTxt;
  Ref<Label> shieldTxt;
  Ref<Label> modeTxt;
  Ref<Label> islandTxt;
  Ref<Label> attackCoinGotTxt;
  Ref<Label> neighborName;

 private:
  void Start() override;
  void Update() override;

  void setSelfInfo();
  void setNeighborInfo();
  void StartVisit();
  void refreshIsland();
  void ShowCounts();
  void ShowWinnings(int coins);

  void onChangeItem(ItemType, int, int, bool) { ShowCounts(); }
  void onAttackChangeItem(ItemType tp, int value, int changed);
  void onAttackStealEnd();
  void slotBtnClick();
  void logBtnClick();

  Ref<Island> island;
  IslandMode mode = IslandMode::Self;
  std::shared_ptr<Homeland::UserData> userData;
  std::shared_ptr<IslandData> islandData;
};

}  // namespace popcove
