/*
 * Works out which raids hit the island between the saved stamp and now, and takes their toll on
 * coins, shields and buildings. Setup reads the stamp and runs check, which gets the times from
 * RaidTimes, plays them in PlayRaids and then stamps the present, so that no stretch is played
 * twice. A pause or a quit stamps as well, and coming back from a pause checks again. The records
 * stay in memory; the stamp is all that is saved under this key.
 */
#include "homeland/island/offline_defence.h"

#include "core/media/lang.h"
#include "core/util/tagged_log.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/save/prefs.h"
#include "engine/save/saved_json.h"
#include "homeland/island/island_rules.h"
#include "homeland/island/island_store.h"

namespace popcove {
namespace {

using enum IslandDefenseType;

constexpr std::size_t kMostRaids = 99;
// An interval longer than this has a fixed number of raids; a shorter one has one about every half hour.
constexpr int kLongIntervalMinutes = 320;
constexpr int kRaidsInLongInterval = 8;
constexpr int kShortGapMinutes = 30;
// The upper bound is left out of the draw, so this adds 0 to 9 minutes.
constexpr int kJitterMinutes = 10;

constexpr int kAttackChance = 50;  // per cent; the rest are thefts
constexpr int kLeastWorthStealing = 100;
constexpr int kLeastStolenPercent = 20;
constexpr int kMostStolenPercent = 29;

// Texts of "Json/cf_lang": how long ago a raid was, for one and for more of a unit.
struct AgeTexts {
  int one;
  int many;
};
constexpr AgeTexts kYearsAgo{101, 102};
constexpr AgeTexts kMonthsAgo{103, 104};
constexpr AgeTexts kDaysAgo{105, 106};
constexpr AgeTexts kHoursAgo{107, 108};
constexpr int kHalfAnHourAgo = 109;
constexpr int kJustNow = 110;

// The text comes from a table at run time, so its format can't be checked when compiling. It needs
// a place that takes an integer, if it has one at all.
std::string Ago(AgeTexts texts, int count) {
  return fmt::format(fmt::runtime(Lang::Get(count == 1 ? texts.one : texts.many)), count);
}

// Tells the service when the game goes away and comes back.
class GDataIslandDefenseMono final : public Component {
  void OnApplicationPause(bool paused) override {
    GDataIslandDefense& defense = GDataIslandDefense::ins();
    paused ? defense.saveData() : defense.check();
  }
  void OnApplicationQuit() override { GDataIslandDefense::ins().saveData(); }
};

// These answer none when there is nothing to take or to break.

std::optional<IslandDefenseRecord> Steal(Homeland::UserData& player) {
  const int coins = player.getItem(ItemType::Coin);
  if (coins < kLeastWorthStealing) return std::nullopt;
  const int percent = Random::Range(kLeastStolenPercent, kMostStolenPercent + 1);
  // The fraction is cut off: 150 coins at 25 per cent lose 37, not 37.5.
  const int loss = static_cast<int>(static_cast<float>(coins) * static_cast<float>(percent) * 0.01f);
  player.changeItem(ItemType::Coin, -loss, true);
  IslandDefenseRecord record;
  record.type = Stolen;
  record.itemLoss[ItemType::Coin] = loss;
  return record;
}

std::optional<IslandDefenseRecord> Attack(Homeland::UserData& player, IslandData& island) {
  std::vector<IslandBuildingData> targets;
  // The targets are looked up before the shield is touched, so a raid with nothing to hit costs no
  // shield. When changeItem can't take a shield, one target picked at random goes one damage level
  // deeper.
  island.canAttackedBuildings(targets);
  if (targets.empty()) return std::nullopt;
  IslandDefenseRecord record;
  record.type = player.changeItem(ItemType::Shield, -1, true) ? Defensive : Attacked;
  if (record.type == Attacked) {
    const IslandBuildingData& hit = targets[Random::Range(0, static_cast<int>(targets.size()))];
    island.setBuildingDataState(hit.id, IslandBuildingState::Damage, hit.levelDamage + 1);
  }
  return record;
}

}  // namespace

void GDataIslandDefense::Setup() {
  Utils::GetDontDestroyObjectWithComponent<GDataIslandDefenseMono>();
  readData();
  check();
}

void GDataIslandDefense::readData() {
  std::string error;
  if (auto saved =
          ParseSavedJson<IslandDefenseData>(KEY_GDATADEFENSE, Prefs::GetString(KEY_GDATADEFENSE, "{}"), &error)) {
    data = *saved;
  } else {
    GGLog::ins().LogError(error);
  }
  // check reads the stamp without testing it, so there must be one from here on. On a first run,
  // or after a save that could not be read, it is the present, which makes the first absence about
  // zero long.
  if (!data.offlineTime) saveData();
}

void GDataIslandDefense::saveData() {
  data.offlineTime = IsoDateTime{DateTime::Now()};
  Prefs::SetString(KEY_GDATADEFENSE, DumpJson(data));
}

void GDataIslandDefense::check() {
  // Only what was read before this check goes; the raids played next come in unread at the front,
  // where HasUnread looks.
  std::erase_if(records, [](const IslandDefenseRecord& record) { return record.isRead; });
  PlayRaids(RaidTimes(data.offlineTime->time, DateTime::Now()));
  // Saved together with the losses, or a crash would bring the same raids again.
  saveData();
}

std::vector<DateTime> GDataIslandDefense::RaidTimes(DateTime left, DateTime returned) {
  std::vector<DateTime> times;
  DateTime end = returned;
  // Whole days are cut off from the end backwards, 8 raids each, and the rest is split on its own.
  // Two and a half days give 16 for the days and 8 for the last 12 hours. As the newest come
  // first, the cap of 99, reached within the 13th day, leaves out the oldest.
  for (; end.AddDays(-1) > left && times.size() < kMostRaids; end = end.AddDays(-1))
    timeSplit(end.AddDays(-1), end, times);
  timeSplit(left, end, times);
  return times;
}

void GDataIslandDefense::timeSplit(DateTime startTime, DateTime endTime, std::vector<DateTime>& rs) {
  // A clock that was set back puts the return before the stamp; that brings no raids.
  if (endTime < startTime) return;
  const double minutes = (endTime - startTime).TotalMinutes();
  if (minutes > kLongIntervalMinutes) {
    // For 400 minutes the step is 50, and the raids fall 50 to 59, 100 to 109 and so on minutes
    // before the end. The step is at least 40 here, more than the jitter, so the times stay in
    // order.
    const double step = std::floor(minutes / kRaidsInLongInterval);
    for (int i = 1; i <= kRaidsInLongInterval && rs.size() < kMostRaids; ++i)
      rs.push_back(endTime.AddMinutes(-(step * i + Random::Range(0, kJitterMinutes))));
    return;
  }
  while (rs.size() < kMostRaids) {
    // Each gap of 30 to 39 minutes counts from the raid before it. An interval of up to 30 minutes
    // has no raid, and one of 100 minutes has two or three.
    endTime = endTime.AddMinutes(-(kShortGapMinutes + Random::Range(0, kJitterMinutes)));
    if (endTime <= startTime) return;
    rs.push_back(endTime);
  }
}

void GDataIslandDefense::PlayRaids(const std::vector<DateTime>& times) {
  Homeland::UserData& player = *DBIsland::ins().getUserData();
  const std::shared_ptr<IslandData> island = DBIsland::ins().getNewestIslandData();
  if (!island) return;

  std::optional<IslandDefenseType> lastFailure;
  // From the oldest to the newest, so that each raid meets what the earlier ones left. Putting
  // every record at the front then leaves the newest first.
  for (auto time = times.rbegin(); time != times.rend(); ++time) {
    const IslandDefenseType kind = Random::Range(0, 100) < kAttackChance ? Attacked : Stolen;
    Log::Info("time: {} type: {}", dtFormat(*time), NameOf(kind));
    std::optional<IslandDefenseRecord> record = kind == Stolen ? Steal(player) : Attack(player, *island);
    if (!record) {
      // Nothing recovers during a check, so once both kinds have failed no later raid can succeed.
      if (lastFailure && *lastFailure != kind) return;
      lastFailure = kind;
      continue;
    }
    record->time = *time;
    record->name = DataManagerIsland::RandomNeighbourName();
    records.insert(records.begin(), std::move(*record));
  }
}

const std::vector<IslandDefenseRecord>& GDataIslandDefense::readRecords() {
  // Read records stay in the list until the next check, so the caller can still show them.
  for (IslandDefenseRecord& record : records) record.isRead = true;
  return records;
}

std::string GDataIslandDefense::dtFormat(DateTime time) {
  const TimeSpan age = DateTime::Now() - time;
  // Years count as 365 days and months as 30, so 364 days read as 12 months.
  const int days = age.WholeDays();
  if (days >= 365) return Ago(kYearsAgo, days / 365);
  if (days >= 30) return Ago(kMonthsAgo, days / 30);
  if (days >= 1) return Ago(kDaysAgo, days);
  // The hours shown vary by up to one either way, but stay within 1 to 23 so that they never read
  // as none or as a full day.
  if (const int hours = static_cast<int>(age.TotalHours()); hours >= 1)
    return Ago(kHoursAgo, std::clamp(hours + Random::Cosmetic().Range(-1, 2), 1, 23));
  return Lang::Get(age.TotalMinutes() >= 35 ? kHalfAnHourAgo : kJustNow);
}

}  // namespace popcove
