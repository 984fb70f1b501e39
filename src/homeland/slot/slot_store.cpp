/*
 * Keeps the slot machine's saved progress and item counts, and holds the counts level with the
 * player's inventory. Setup loads the data, takes the counts from the inventory and then
 * subscribes to its changes. From there changeItem is the one path for a new count, whether the
 * change starts here or arrives through onChangeItemGame.
 */
#include "homeland/slot/slot_store.h"

#include "core/util/interface_extend.h"
#include "core/util/saturate.h"
#include "core/util/tagged_log.h"
#include "data/records/db.h"
#include "engine/save/prefs.h"
#include "engine/save/saved_json.h"
#include "homeland/slot/slot_tables.h"

namespace popcove {
namespace {

class DBSlotBridge final : public IDBSlotBridge {
 public:
  int getLevel() const override { return 1; }
  void read(SlotData&) override {}
  void save(const SlotData&) override {}
};

const InterfaceExtend::Default<IDBSlotBridge, DBSlotBridge> kDefaultBridge;

SlotData StoredData() {
  if (!Prefs::HasKey(DBSlot::KEY_DBSLOT)) return {};
  std::string error;
  std::optional<SlotData> stored =
      ParseSavedJson<SlotData>(DBSlot::KEY_DBSLOT, Prefs::GetString(DBSlot::KEY_DBSLOT), &error);
  if (!stored) GGLog::ins().Log(error);
  return stored.value_or(SlotData());
}

}  // namespace

void DBSlot::Setup() {
  bridge = InterfaceExtend::GetInterfaceDefaultExtend<IDBSlotBridge>();
  readData();
  DB::User_->onChangeItemAdd({this, &DBSlot::onChangeItemGame});
}

void DBSlot::readData() {
  data = StoredData();
  // The value is used as an index into the script table, so a negative one must not get through.
  data.indexOrder = std::max(data.indexOrder, 0);
  // Gives both kinds an entry even on a first run, because the next loop refreshes just the kinds
  // already in the map.
  for (MyItemType needed : {MyItemType::Gold, MyItemType::Slot}) data.items[needed] = 0;
  for (auto& [kind, count] : data.items) count = DB::User_->getItem(kind);
  saveData();
}

void DBSlot::saveData() {
  Prefs::SetString(KEY_DBSLOT, DumpJson(data));
  if (bridge) bridge->save(data);
}

int DBSlot::addIndexOrder() {
  ++data.indexOrder;
  saveData();
  return data.indexOrder;
}

bool DBSlot::changeItem(MyItemType tp, int value, bool notifyGame, bool canBeyondMax) {
  const int before = getItem(tp);
  // The sum saturates, so a huge gain cannot wrap round to a negative count and be refused as too
  // few.
  int after = SaturatedSum(before, value);
  if (after < 0) return false;
  if (tp == MyItemType::Slot && !canBeyondMax) after = std::min(after, DataCfgSlot::constCfg().slotDefaultCount);

  // The refill timer may answer the event with a change of its own, which must leave the flag set for this one.
  const bool wasChanging = std::exchange(changeIteming, true);
  data.items[tp] = after;
  saveData();
  onChangeItem.Raise(tp, after, value);
  // Passes on what was really added: with 4 spins, a cap of 5 and a value of 3, the inventory gets
  // 1, while onChangeItem has reported 3.
  if (notifyGame) DB::User_->changeItem(tp, after - before);
  changeIteming = wasChanging;
  return true;
}

void DBSlot::onChangeItemGame(MyItemType tp, int, int value) {
  // While changeIteming is set, the report echoes a change made here, and applying it would count
  // it twice. Other changes are copied without notifying the inventory, which already has them.
  if (tp != MyItemType::INVALID && !changeIteming) changeItem(tp, value, /*notifyGame=*/false, /*canBeyondMax=*/true);
}

}  // namespace popcove
