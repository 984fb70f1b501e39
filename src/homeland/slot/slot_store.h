#pragma once

#include <memory>

#include "core/timing/singleton.h"
#include "core/types/items.h"
#include "engine/base/event.h"
#include "engine/base/record.h"

namespace popcove {

struct SlotData {
  int indexOrder = 0;  // how many of the scripted results have been used
  OrderedMap<MyItemType, int> items;
  JSON_FIELDS(indexOrder, items)
};

// Lets the game around the machine choose its variant and keep a copy of its data.
class IDBSlotBridge {
 public:
  virtual ~IDBSlotBridge() = default;
  virtual int getLevel() const = 0;
  virtual void read(SlotData& data) = 0;
  virtual void save(const SlotData& data) = 0;
};

// What the slot machine keeps between runs. Its item counts mirror the inventory's, both ways; on loading, the
// inventory is right.
class DBSlot : public GSingleton<DBSlot> {
 public:
  static constexpr char KEY_DBSLOT[] = "KEY_DBSLOT";

  void readData();
  void saveData();

  int getIndexOrder() const { return data.indexOrder; }
  int addIndexOrder();

  int getItem(MyItemType tp) const { return data.items.Get(tp); }
  // False, with nothing changed, when there are too few. `notifyGame` passes the change on to the inventory; without
  // `canBeyondMax`, spins are cut to the cap of the free ones.
  bool changeItem(MyItemType tp, int value, bool notifyGame, bool canBeyondMax);

  // With the kind, its new count and the change that was asked for.
  Event<MyItemType, int, int> onChangeItem;
  std::unique_ptr<IDBSlotBridge> bridge;

 private:
  void Setup() override;
  void onChangeItemGame(MyItemType tp, int all, int value);

  SlotData data;
  bool changeIteming = false;  // what the inventory reports now is the echo of a change made here
};

}  // namespace popcove
