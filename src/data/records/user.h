#pragma once

#include <optional>
#include <string>

#include "core/types/items.h"
#include "data/store/record.h"
#include "engine/base/event.h"

namespace popcove {

// The saved part of User. Times are in the general date form.
class IUser : public DBRecord {
 public:
  IUser() { InitData(); }
  void InitData() final;

  // Each count has a key of its own. Change them with User::changeItem.
  DBValue<OrderedMap<MyItemType, int>> Items{this, "items", {.kStore = DBStoreType::None}};
  // When the life that is growing began to; empty while lives are full.
  DBValue<std::string> PhysicalTime{this, "physicalTime"};

 protected:
  DBValue<std::string> energyInfiniteTime{this, "energyInfiniteTime"};

 public:
  DBValue<std::string> Name{this, "name"};

  // The avatar: what is chosen, what is owned, and what the player has not looked at yet.
  DBValue<int> Cloth{this, "cloth"};
  DBValue<int> Launcher{this, "launcher"};
  DBValue<int> Head{this, "head"};
  DBList<int> BagClothes{this, "bagClothes"};
  DBList<int> BagLaunchers{this, "bagLaunchers"};
  DBList<int> BagHeads{this, "bagHeads"};
  DBList<int> NewClothes{this, "newClothes", {.kPut = DBPutType::Local}};
  DBList<int> NewLaunchers{this, "newLaunchers", {.kPut = DBPutType::Local}};
  DBList<int> NewHeads{this, "newHeads", {.kPut = DBPutType::Local}};

 protected:
  // Where one kind's count is saved.
  static std::string ItemKey(MyItemType kind);

 private:
  void TakeOverOlderSave();
};

// The player's inventory, lives and avatar.
class User : public IUser {
 public:
  // Where an item came from or what it was spent on. Without one, the change is not reported as an event.
  using Tag = std::optional<std::string>;
  // Hears the kind, its count after the change, and the change.
  using ItemListener = Callback<MyItemType, int, int>;

  // The one way to add or spend. For a collection, `value` is the id of the item gained. False, with nothing changed,
  // when the player has too few.
  bool changeItem(MyItemType kind, int value, const Tag& tag = {});
  int getItem(MyItemType kind) const { return Items().Get(kind); }
  bool setItem(MyItemType kind, int nowValue, const Tag& tag = {});
  // Counts are multiplied by the scale; item ids are not. The map is a copy, so that a listener that changes the
  // caller's map cannot change what is granted.
  void addItems(RewardMap items, int scale = 1, const Tag& tag = {});  // NOLINT(performance-unnecessary-value-param)
  // Saves a count without telling anyone. The leading underscore is the name that the rest of the game knows.
  void _SetItem(MyItemType kind, int count);  // NOLINT(bugprone-reserved-identifier)

  void onChangeItemAdd(ItemListener listener) { onChangeItem.Add(std::move(listener)); }
  void onChangeItemRemove(const ItemListener& listener) { onChangeItem.Remove(listener); }

  bool IsEnergyInfinite() const { return getItem(MyItemType::EnergyInfinite) > 0; }
  // When unlimited lives end. Setting it to nothing ends them now.
  const std::string& EnergyInfiniteTime() const { return energyInfiniteTime(); }
  void EnergyInfiniteTime(const std::string& time);

  const std::string& getPhysicalTime() const { return PhysicalTime(); }
  void setPhysicalTime(std::string time) { PhysicalTime(std::move(time)); }

  void ReadLocalData() override;
  void WriteLocalData() override;
  void DelLocalData() override;

 private:
  void Collect(MyItemType kind, int id);
  void ChangeCount(MyItemType kind, int value);
  void ChangeUnlimitedLives(int minutes);

  Event<MyItemType, int, int> onChangeItem;
};

}  // namespace popcove
