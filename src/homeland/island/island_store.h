#pragma once

#include <memory>
#include <utility>

#include "core/timing/singleton.h"
#include "homeland/island/island_data.h"

namespace popcove {

struct IslandDBData {
  std::shared_ptr<Homeland::UserData> userData;
  OrderedMap<std::string, std::shared_ptr<IslandData>> islandDataDic;
  JSON_FIELDS(userData, islandDataDic)
};

// The player's islands, saved at every change. Its coins and shields are the inventory's gold and shields: a change on
// either side is repeated on the other.
class DBIsland final : public GSingleton<DBIsland> {
 public:
  static constexpr char KEY_ISLAND[] = "KEY_ISLAND";

  // Whether anything has used the store in this run. Until then the saved counts lag behind the inventory.
  static bool IsLoaded() { return loaded_; }
  static std::string formatKey(int key) { return "s" + std::to_string(key); }

  const std::shared_ptr<Homeland::UserData>& getUserData() const { return data.userData; }
  // These three log an error and answer null when they cannot do it.
  std::shared_ptr<IslandData> getIslandData(int islandId) const;
  std::shared_ptr<IslandData> getNewestIslandData() const;
  std::shared_ptr<IslandData> addNewIslandData(int islandId);
  // Once all that stands on the newest island is at its top level, pays its reward and adds the next.
  void islandCheckUpgrade();
  // Whether an island completed since the last call still waits for its celebration. It is paid already.
  bool TakeCelebration() { return std::exchange(celebrationDue, false); }

  // Raised with the number of a new island.
  Event<int> onIslandUpgrade;

 private:
  void Setup() override;
  void readData();
  void saveData() const;
  void TakeCountsFromInventory();

  void onChangeItemGame(MyItemType tp, int all, int value);
  void onChangeItem(ItemType tp, int all, int changed, bool notifyGame);
  void changeItemSelf(ItemType tp, int value, bool notifyGame);
  void onChangeBuildingInfo(int, IslandBuildingData, IslandBuildingAnimState) { saveData(); }

  static inline bool loaded_ = false;

  IslandDBData data;
  bool changeIteming = false;  // the inventory's next notice is the echo of our own change
  bool celebrationDue = false;
};

}  // namespace popcove
