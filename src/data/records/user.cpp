/*
 * Keeps the player's item counts, collections and unlimited lives in step with the preferences,
 * the upload queue and the listeners. Changes enter through changeItem, which refuses
 * overspending, routes the change by kind, and then tells listeners and analytics. Counts bypass
 * the usual field storage: _SetItem writes each under its own key, and ReadLocalData reads them
 * back after the store has read the other fields.
 */
#include "data/records/user.h"

#include <cstdlib>

#include "core/events/event_bus.h"
#include "core/scenes/global_master.h"
#include "core/util/saturate.h"
#include "data/records/db.h"
#include "data/store/assemble_db.h"
#include "engine/base/date_time.h"
#include "engine/save/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/lives/energy_infinite_timer.h"
#include "meta/lives/physical_mgr.h"

namespace popcove {
namespace {

using enum MyItemType;

constexpr int kFirstCloth = 201;
constexpr int kFirstLauncher = 301;
constexpr int kFirstHead = 401;
// More lives than anyone can hold: the lives manager stops at its maximum.
constexpr int kAllLives = 999;

void UpdateUserProperties(MyItemType kind, int count, int change) {
  if (kind == Star) GlobalMaster::UserAdd({{change > 0 ? "StarsGetNum" : "StarsUseNum", std::abs(change)}});
  // Relies on the enum's order: the kinds declared from Gold to Lighting report their new count.
  if (kind >= Gold && kind <= Lighting) GlobalMaster::UserSet({{NameOf(kind) + "Num", count}});
  if (kind == Gold) GlobalMaster::UserAdd({{change < 0 ? "MaxGoldUseNum" : "MaxGoldGetNum", std::abs(change)}});
}

// Gains of every kind are reported, spending only for gold. A change of -50 gold tagged "shop"
// becomes Gold_Use with Num 50 and UseWay "shop".
void ReportItemChange(MyItemType kind, int change, const std::string& tag) {
  const bool isNew = GlobalMaster::IsNew();
  if (change > 0) {
    GlobalMaster::LogEventTrack("Item_Get", {{"ItemId", NameOf(kind)},
                                             {"GetType", tag},
                                             {"ItmeNum", change},
                                             {"OpenUI", Scenes::ActiveName()},
                                             {"IsNew", isNew}});
  }
  if (kind != Gold) return;

  Properties properties{{"LevelId", DB::Other_->MaxLevel()}, {"Num", std::abs(change)}};
  properties[change > 0 ? "GetType" : "UseWay"] = tag;
  if (change > 0) properties["isAd"] = GlobalMaster::getItemWithAd ? "True" : "False";
  properties["playdays"] = GlobalMaster::instance ? GlobalMaster::instance->PlayDays : 0;
  properties["IsNew"] = isNew;
  GlobalMaster::LogEventTrack(change > 0 ? "Gold_Get" : "Gold_Use", properties);
}

}  // namespace

// Also runs from the constructor, when no store is attached yet: IAssembleDB::SetData sets Ass
// only afterwards.
void IUser::InitData() {
  Items.Value() = {{Gold, 300}, {Bomb, 3}, {Rainbow, 3}, {Lighting, 3}, {Beam, 0},          {RemoveAd, 0},
                   {Energy, 5}, {Star, 0}, {Shield, 0},  {Slot, 10},    {EnergyInfinite, 0}};
  PhysicalTime.Value().clear();
  energyInfiniteTime.Value().clear();
  Name.Value().clear();
  TakeOverOlderSave();

  Cloth.Value() = kFirstCloth;
  Launcher.Value() = kFirstLauncher;
  Head.Value() = kFirstHead;
  BagClothes.Value() = {kFirstCloth};
  BagLaunchers.Value() = {kFirstLauncher};
  BagHeads.Value() = {kFirstHead};
  for (DBList<int>* unseen : {&NewClothes, &NewLaunchers, &NewHeads}) unseen->Value().clear();
}

// Must give the same key as _SetItem, which writes "items.Gold" behind the store's name. The two
// meet only while that name is "User".
std::string IUser::ItemKey(MyItemType kind) { return "User.items." + NameOf(kind); }

bool User::changeItem(MyItemType kind, int value, const Tag& tag) {
  if (value < 0 && SaturatedSum(getItem(kind), value) < 0) return false;
  // During unlimited lives, spending a life succeeds but leaves the count alone, and neither
  // listeners nor reports hear of it.
  if (value < 0 && kind == Energy && IsEnergyInfinite()) return true;

  if (IsCollection(kind)) {
    Collect(kind, value);
  } else if (kind == EnergyInfinite) {
    ChangeUnlimitedLives(value);
  } else {
    ChangeCount(kind, value);
  }
  // Collections have no entry in Items, so their listeners hear a count of 1, with the item's id
  // as the change.
  onChangeItem.Raise(kind, Items().Get(kind, 1), value);
  if (tag) ReportItemChange(kind, value, *tag);
  // Cleared only after the report has read it, so that the ad mark does not carry over to a later
  // change.
  GlobalMaster::getItemWithAd = false;
  return true;
}

bool User::setItem(MyItemType kind, int nowValue, const Tag& tag) {
  // The difference is taken in 64 bits so that it cannot overflow: holding 10, a target of 3
  // becomes a change of -7. Lowering Energy this way does nothing during unlimited lives.
  return changeItem(kind, Saturated(std::int64_t{nowValue} - getItem(kind)), tag);
}

void User::addItems(RewardMap items, int scale, const Tag& tag) {  // NOLINT(performance-unnecessary-value-param)
  // Scaling an id would grant a different piece: 201 at scale 2 would become 402.
  for (auto [kind, value] : items) changeItem(kind, IsCollection(kind) ? value : SaturatedProduct(value, scale), tag);
}

void User::_SetItem(MyItemType kind, int count) {
  Items.Value()[kind] = count;
  // Items has the store kind None, so an ordinary Save would upload the count but not write it
  // locally.
  Ass->SaveForced("items." + NameOf(kind), count);
}

void User::Collect(MyItemType kind, int id) {
  auto gain = [id](DBList<int>& owned, DBList<int>& unseen) {
    // A piece gained again is neither listed twice nor marked as unseen once more.
    if (owned.Contains(id)) return;
    owned.Add(id);
    unseen.Add(id);
  };
  if (kind == MyItemType::Head) gain(BagHeads, NewHeads);
  if (kind == MyItemType::Launcher) gain(BagLaunchers, NewLaunchers);
  if (kind == MyItemType::Cloth) gain(BagClothes, NewClothes);
  EEvent::Execute(EEventName::AddRedCheckEquip);
}

void User::ChangeCount(MyItemType kind, int value) {
  const int count = SaturatedSum(getItem(kind), value);
  _SetItem(kind, count);
  UpdateUserProperties(kind, count, value);
}

// Time left is added to the new minutes: 30 minutes granted with 120 seconds left end 32 minutes
// from now. The count must change before IsEnergyInfinite is asked, because that reads it.
void User::ChangeUnlimitedLives(int minutes) {
  // Asked first: a timer that starts now would end the new minutes together with a period that has run out.
  const int secondsLeft = EnergyInfiniteTimer::ins().getSeconds();
  if (minutes > 0 && PhysicalMgr::instance) PhysicalMgr::instance->AddPhysicalMore(kAllLives);
  ChangeCount(EnergyInfinite, minutes);
  // A time left behind would be taken for the end of the next grant.
  if (!IsEnergyInfinite()) return energyInfiniteTime("");
  energyInfiniteTime(DateTime::Now().AddMinutes(minutes).AddSeconds(secondsLeft).ToString());
}

void User::EnergyInfiniteTime(const std::string& time) {
  energyInfiniteTime(time);
  // Ends in ChangeUnlimitedLives with the count at 0. The time is already empty when that asks the
  // timer for the seconds left.
  if (time.empty()) setItem(EnergyInfinite, 0);
}

void User::ReadLocalData() {
  // The count in memory stands in for a missing key, and a negative saved count becomes 0.
  for (auto& [kind, count] : Items.Value()) count = std::max(0, Prefs::GetInt(ItemKey(kind), count));
  for (DBValue<std::string>* time : {&PhysicalTime, &energyInfiniteTime}) {
    // The store has read both times by now. One that cannot be parsed is treated as not set.
    if (!DateTime::Parse(time->Value())) time->Value().clear();
  }
}

void User::WriteLocalData() {
  // The store's own loop skips Items, so the counts are written here.
  for (auto [kind, count] : Items()) Prefs::SetInt(ItemKey(kind), count);
}

void User::DelLocalData() {
  for (auto [kind, count] : Items()) Prefs::DeleteKey(ItemKey(kind));
}

}  // namespace popcove
