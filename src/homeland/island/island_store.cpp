/*
 * Keeps the player's islands in the prefs and their counts in step with the inventory. Setup loads
 * the record, takes the counts from the inventory, starts listening to both sides and then checks
 * whether the newest island is complete. A change on either side goes through the record's
 * changeItem, whose event saves it and, if asked to, passes it on to the inventory. Completing an
 * island adds the next one and then pays the reward.
 */
#include "homeland/island/island_store.h"

#include "core/util/tagged_log.h"
#include "core/util/utils.h"
#include "data/records/db.h"
#include "engine/base/log.h"
#include "engine/save/prefs.h"
#include "engine/save/saved_json.h"
#include "homeland/island/island_rules.h"

namespace popcove {

// The screens hold on to the records that they show.
template <class T>
requires std::same_as<T, IslandData> || std::same_as<T, Homeland::UserData>
struct JsonCodec<std::shared_ptr<T>> {
  // The record must not be null here, which is why readData() fills in a missing user and drops
  // empty islands before it saves.
  static Json Write(const std::shared_ptr<T>& record) { return ToJson(*record); }
  static bool Read(const Json& json, std::shared_ptr<T>& record, JsonFault& fault) {
    // Reads into a new object, so that a screen still holding the earlier record does not see it
    // change.
    record = std::make_shared<T>();
    return ReadJson(json, *record, fault);
  }
};

namespace {

IslandDBData ReadSaved() {
  // With no save, or one that cannot be read, the answer is empty, and readData() makes a new
  // start on island 1 from it.
  if (!Prefs::HasKey(DBIsland::KEY_ISLAND)) return {};
  std::string error;
  std::optional<IslandDBData> saved =
      ParseSavedJson<IslandDBData>(DBIsland::KEY_ISLAND, Prefs::GetString(DBIsland::KEY_ISLAND), &error);
  if (!saved) GGLog::ins().LogError(error);
  return saved.value_or(IslandDBData());
}

void AddDefaultBuildings(IslandData& island) {
  for (int buildingId : DataManagerIsland::getIslandDefaultBuildings(island.islandId))
    island.setBuildingDataState(buildingId, IslandBuildingState::Normal, 1);
}

// Every plot of the island is built on and every building is at its top level; damage does not count. Once the next
// island comes the old one is not shown again, so one with an empty plot must not count as complete.
bool IsComplete(const IslandData& island) {
  auto isFinished = [&island](const IslandBuildingData& building) {
    // A building without a table row has a top level of 0, so it does not hold the island back.
    return building.level >=
           DataManagerIsland::getBuildingMaxLevel(island.islandId, building.id, IslandBuildingState::Normal);
  };
  auto isBuilt = [&island](const auto& plot) {
    return std::ranges::find(island.buildingDatas, plot.first, &IslandBuildingData::id) != island.buildingDatas.end();
  };
  const DataManagerIsland::Buildings* plots = DataManagerIsland::getIslandBuildings(island.islandId);
  // The test for an empty list is needed because all_of is true when there is nothing to check.
  return !island.buildingDatas.empty() && std::ranges::all_of(island.buildingDatas, isFinished) &&
         (!plots || std::ranges::all_of(*plots, isBuilt));
}

}  // namespace

void DBIsland::Setup() {
  readData();
  loaded_ = true;
  DB::User_->onChangeItemAdd({this, &DBIsland::onChangeItemGame});
  // Catches an island that was already complete in the save, such as the last one after the table
  // has gained another.
  islandCheckUpgrade();
}

void DBIsland::readData() {
  data = ReadSaved();
  if (!data.userData) data.userData = std::make_shared<Homeland::UserData>();
  // Done before the listener is added, and by writing the counts directly, so that taking them
  // over is not passed back to the inventory as a change.
  TakeCountsFromInventory();
  data.userData->onChangeItem.Add({this, &DBIsland::onChangeItem});

  // The loop below and getNewestIslandData() use the pointers without a check, so null entries
  // have to go first.
  data.islandDataDic.RemoveIf([](const auto& entry) { return !entry.second || entry.second->islandId < 1; });
  for (auto& [key, island] : data.islandDataDic) {
    if (island->buildingDatas.empty()) AddDefaultBuildings(*island);
    // Added after the default buildings, so that filling them in does not save building by
    // building; one save follows at the end.
    island->onChangeBuildingInfo.Add({this, &DBIsland::onChangeBuildingInfo});
  }
  if (data.islandDataDic.empty()) addNewIslandData(1);
  saveData();
}

void DBIsland::TakeCountsFromInventory() {
  IslandItems& items = data.userData->items;
  // Kinds that the inventory does not know are dropped, since the last loop asks it for the count
  // of each one left.
  items.RemoveIf([](const auto& entry) { return Utils::toMyItemType(entry.first) == MyItemType::INVALID; });
  // Makes sure both kinds have an entry for that loop to fill, even if the save had none.
  for (ItemType always : {ItemType::Coin, ItemType::Shield}) items[always] = 0;
  for (auto& [kind, count] : items) count = DB::User_->getItem(Utils::toMyItemType(kind));
}

void DBIsland::saveData() const { Prefs::SetString(KEY_ISLAND, DumpJson(data)); }

std::shared_ptr<IslandData> DBIsland::getIslandData(int islandId) const {
  std::shared_ptr<IslandData> island = data.islandDataDic.Get(formatKey(islandId));
  if (!island) GGLog::ins().LogError(fmt::format("getIslandData no this data islandId:{}", islandId));
  return island;
}

std::shared_ptr<IslandData> DBIsland::getNewestIslandData() const {
  std::shared_ptr<IslandData> newest;
  for (const auto& [key, island] : data.islandDataDic) {
    if (!newest || island->islandId > newest->islandId) newest = island;
  }
  if (!newest) Log::Error("no islandData");
  return newest;
}

std::shared_ptr<IslandData> DBIsland::addNewIslandData(int islandId) {
  if (data.islandDataDic.Contains(formatKey(islandId))) {
    GGLog::ins().LogError(fmt::format("repeat add ancientId:{}", islandId));
    return nullptr;
  }
  auto island = std::make_shared<IslandData>(islandId);
  // The island is stored before the event is raised, so a listener can already look it up.
  data.islandDataDic[formatKey(islandId)] = island;
  AddDefaultBuildings(*island);
  island->onChangeBuildingInfo.Add({this, &DBIsland::onChangeBuildingInfo});
  GGLog::ins().LogY(fmt::format("addNewIslandData islandId: {}", islandId));
  onIslandUpgrade.Raise(islandId);
  saveData();
  return island;
}

void DBIsland::islandCheckUpgrade() {
  std::shared_ptr<IslandData> island = getNewestIslandData();
  if (!island || island->islandId >= DataManagerIsland::islandMax() || !IsComplete(*island)) return;
  // Set before the island is added, because that raises onIslandUpgrade and a listener may ask for
  // the celebration right then. If adding fails, the earlier value returns, so a celebration still
  // waiting is not lost.
  const bool wasDue = std::exchange(celebrationDue, true);
  if (!addNewIslandData(island->islandId + 1)) {
    celebrationDue = wasDue;
    return;
  }
  // Paid in the frame that saves the new island, so it cannot be lost, whatever becomes of the popup.
  if (const cf_hmld_island* completed = DataManagerIsland::getIslandCfg(island->islandId))
    data.userData->changeItem(ItemType::Coin, completed->reward, true);
}

void DBIsland::onChangeItemGame(MyItemType tp, int, int value) {
  const ItemType kind = Utils::toItemType(tp);
  // The flag drops the echo. When 50 coins are spent here, the inventory is told -50 and reports
  // it back; without the flag the record would lose 50 twice.
  if (kind != ItemType::INVALID && !changeIteming) data.userData->changeItem(kind, value, false);
}

void DBIsland::onChangeItem(ItemType tp, int, int changed, bool notifyGame) {
  changeItemSelf(tp, changed, notifyGame);
  saveData();
}

void DBIsland::changeItemSelf(ItemType tp, int value, bool notifyGame) {
  // The change came from the inventory, which has it already; the caller still saves it.
  if (!notifyGame) return;
  // Puts back the earlier value rather than false, so that a change nested in another does not
  // lift the guard too soon.
  const bool before = std::exchange(changeIteming, true);
  DB::User_->changeItem(Utils::toMyItemType(tp), value);
  changeIteming = before;
}

}  // namespace popcove
