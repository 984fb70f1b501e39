// What the player holds, as the records tell it: what a kill must never lose or double, and no count of which may
// fall below zero.
//
// Every frame's writes are saved as one, so the last point that survives a kill is the end of the last whole frame.
// From there, start-up pays what the notes of owed rewards and the flower's owed box hold. A win is stored whole in
// the frame that decides it. `fuse` keeps what the player holds at that point, with those notes paid, and
// `expect-held` compares the game after the next start with it.
#include <algorithm>
#include <fstream>

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "core/util/saturate.h"
#include "data/config/reward_boxes.h"
#include "data/records/db.h"
#include "data/records/storage_mgr.h"
#include "data/store/assemble_db.h"
#include "engine/save/prefs.h"
#include "homeland/relics/ancient.h"
#include "meta/activities/activity_store.h"
#include "meta/lives/physical_mgr.h"
#include "meta/wheel/turntable_mng.h"
#include "playtest/driver.h"

namespace popcove::playtest {
namespace {

constexpr char kHeldFile[] = "held-at-kill.json";

constexpr MyItemType kCounts[] = {MyItemType::Gold,     MyItemType::Bomb,   MyItemType::Rainbow, MyItemType::Lighting,
                                  MyItemType::Beam,     MyItemType::Energy, MyItemType::Star,    MyItemType::Shield,
                                  MyItemType::RemoveAd, MyItemType::Slot};

// As the notes of owed rewards are saved.
struct Debt {
  RewardMap items;
  int scale = 1;
  JSON_FIELDS(items, scale)
};

// The spins left as the wheel counts them, with the day's refill that the first look at them brings.
int WheelSpins() {
  std::optional<DateTime> last = DateTime::Parse(DB::Other_->TurntableTime());
  if (!Global::pTurntable || (last && last->DaysAgo() < 1)) return DB::Other_->TurntableNum();
  const Configurer& table = Global::pTurntable->Get();
  return table.nTurntableAdNum + table.nTurntableFreeNum;
}

Json Sorted(std::vector<int> ids) {
  std::ranges::sort(ids);
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ToJson(ids);
}

struct Holdings {
  OrderedMap<std::string, int> stars;  // of each level that has a result
  OrderedMap<std::string, int> counts;
  std::vector<int> clothes, launchers, heads;
  OrderedMap<std::string, int> relics;  // the count of each relic's piece or photo
  int piggyBank = 0;
  int bestLevel = 0;
  int tournament = 0;  // the score, or -1 once qualified, when the score starts again
  int flower = 0;      // steps grown
  int wheelSpins = 0;
  int bonusDays = 0;  // taken in this round of the daily bonus: one not counted is offered again

  static Holdings Now() {
    Holdings held;
    for (const auto& [key, info] : DB::Level_->LevelInfoData()) {
      if (info->starCount != LevelInfo::kNoResult) held.stars[key] = info->starCount;
    }
    for (MyItemType kind : kCounts) held.counts[NameOf(kind)] = DB::User_->getItem(kind);
    held.clothes = DB::User_->BagClothes.Get();
    held.launchers = DB::User_->BagLaunchers.Get();
    held.heads = DB::User_->BagHeads.Get();
    // A piece that has dropped is the player's, whether it has been shown yet or not.
    for (const auto& [key, relic] : DB::Ancient_->Datas()) {
      for (const auto& [piece, count] : relic->chips) held.relics["piece " + piece] += count;
      for (const auto& [photo, count] : relic->photos) held.relics["photo " + photo] += count;
    }
    for (const AncientReward& dropped : DB::Ancient_->CacheReward.Get()) {
      const char* kind = dropped.type == MyItemType::APhoto ? "photo " : "piece ";
      held.relics[kind + AncientData::formatKey(dropped.chipId)] += 1;
    }
    held.relics.RemoveIf([](const auto& entry) { return entry.second == 0; });
    held.piggyBank = DB::Other_->PigBankGold();
    held.bestLevel = DB::Other_->MaxLevel();
    const ActivityData& activities = DBActivity::ins();
    held.tournament = activities.bubbleCollect.isFinishOpenTarget ? -1 : activities.bubbleCollect.score;
    held.flower = activities.flower.Progress();
    held.wheelSpins = WheelSpins();
    held.bonusDays = DB::Other_->SignInDay();
    return held;
  }

  // As start-up leaves it: with what the notes owe paid.
  void PayNotes() {
    for (const Debt& debt :
         StorageMgr::GetObject<std::vector<Debt>>("OwedRewards", "[]").value_or(std::vector<Debt>{})) {
      for (auto [kind, value] : debt.items) Pay(kind, value, debt.scale);
    }
    // The flower keeps the box of a milestone that a win has reached until it is shown.
    std::optional<Json> activities = Json::Parse(Prefs::GetString("KEY_DBACTIVITY"));
    if (int box = activities ? static_cast<int>((*activities)["flower"]["owedRewardId"].AsInt()) : 0; box > 0) {
      for (auto [kind, value] : RewardBoxDataManager::getRewardsById(box)) Pay(kind, value, 1);
    }
  }

  void Pay(MyItemType kind, int value, int scale) {
    if (kind == MyItemType::Head) heads.push_back(value);
    if (kind == MyItemType::Launcher) launchers.push_back(value);
    if (kind == MyItemType::Cloth) clothes.push_back(value);
    if (int* count = counts.Find(NameOf(kind))) *count = SaturatedSum(*count, SaturatedProduct(value, scale));
    // A grant of unlimited lives fills the lives too, whenever it is paid.
    if (kind == MyItemType::EnergyInfinite && value > 0) counts["Energy"] = PhysicalMgr::maxPhysical;
  }

  Json ToJson() const {
    return Json::Map{{"stars", popcove::ToJson(stars)}, {"counts", popcove::ToJson(counts)},
                     {"clothes", Sorted(clothes)},      {"launchers", Sorted(launchers)},
                     {"heads", Sorted(heads)},          {"relics", popcove::ToJson(relics)},
                     {"piggyBank", piggyBank},          {"bestLevel", bestLevel},
                     {"tournament", tournament},        {"flower", flower},
                     {"wheelSpins", wheelSpins},        {"bonusDays", bonusDays}};
  }
};

// What differs, member by member; empty when the game holds what was held.
std::string Differences(const Json& held, const Json& now) {
  std::string differences;
  for (const auto& [key, was] : held.AsMap()) {
    if (now[key] == was) continue;
    differences += fmt::format("{} was {}, is {}; ", key, was.Dump(), now[key].Dump());
  }
  return differences;
}

std::filesystem::path HeldFile(Driver& driver) { return std::filesystem::path(driver.DataFolder()) / kHeldFile; }

Answer Fuse(Driver& driver, Arguments arguments) {
  std::optional<double> frames = arguments.Number();
  if (!frames || *frames < 1 || *frames > 1e9 || !arguments.AtEnd()) return Answer::BadArguments();
  if (driver.DataFolder().empty()) return Answer::Failure("what was held needs a data folder to be kept in");
  driver.KillAfterFrames(static_cast<std::int64_t>(*frames));
  driver.atKill = [&driver] {
    Holdings held = Holdings::Now();
    held.PayNotes();
    std::ofstream(HeldFile(driver)) << held.ToJson().Dump();
  };
  return {};
}

Answer ExpectHeld(Driver& driver, Arguments arguments) {
  if (!arguments.AtEnd()) return Answer::BadArguments();
  std::optional<Json> held;
  {
    std::ifstream file(HeldFile(driver));
    held = Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
  }
  // Each kill is checked once: a fuse that never burnt must not pass on the holdings of the kill before.
  std::error_code ignored;
  std::filesystem::remove(HeldFile(driver), ignored);
  if (!held) return Answer::Failure("nothing was kept at a kill");
  std::string differences = Differences(*held, Holdings::Now().ToJson());
  return differences.empty() ? Answer{} : Answer::Failure("since the kill: {}", differences);
}

// Counts that a price may bring to zero but never below.
std::optional<std::string> CheckBalances(Driver&) {
  if (!DB::User_) return std::nullopt;
  for (const auto& [kind, count] : DB::User_->Items()) {
    if (count < 0) return fmt::format("{} is {}", NameOf(kind), count);
  }
  if (int gold = DB::Other_->PigBankGold(); gold < 0) return fmt::format("the piggy bank holds {}", gold);
  if (int spins = DB::Other_->TurntableNum(); spins < 0) return fmt::format("the wheel has {} spins", spins);
  for (const auto& [key, relic] : DB::Ancient_->Datas()) {
    for (const auto& [piece, count] : relic->chips) {
      if (count < 0) return fmt::format("relic {} has {} of piece {}", key, count, piece);
    }
    for (const auto& [photo, count] : relic->photos) {
      if (count < 0) return fmt::format("relic {} has {} of photo {}", key, count, photo);
    }
    if (relic->star < 0) return fmt::format("relic {} is charged with {} stars", key, relic->star);
  }
  return std::nullopt;
}

// Every key that the records declare, whether or not it has been saved yet.
std::optional<Json> RecordKeys(Driver&) {
  if (!DB::User_) return std::nullopt;
  Json::List keys;
  for (const DBRecord* record :
       std::initializer_list<const DBRecord*>{DB::User_, DB::Ancient_, DB::Other_, DB::Level_}) {
    if (!record->Ass) continue;
    for (const DBField* field : record->Fields()) {
      if (field->Type().kStore != DBStoreType::None) keys.push_back(record->Ass->sDBName + "." + field->Name());
    }
  }
  // The items' counts are saved each under a key of its own.
  for (const auto& [kind, count] : DB::User_->Items())
    keys.push_back(DB::User_->Ass->sDBName + ".items." + NameOf(kind));
  return keys;
}

const FieldEntry kRecordKeys("record-keys", RecordKeys, FieldEntry::Shown::OnRequest);
const FieldEntry kHoldings(
    "holdings",
    [](Driver&) -> std::optional<Json> {
      if (!DB::User_) return std::nullopt;
      return Holdings::Now().ToJson();
    },
    FieldEntry::Shown::OnRequest);
const CommandEntry kFuse("fuse FRAMES", Fuse, CommandEntry::Needs::Nothing);
const CommandEntry kExpectHeld("expect-held", ExpectHeld);
const InvariantEntry kBalances("no count is below zero", CheckBalances);

}  // namespace
}  // namespace popcove::playtest
