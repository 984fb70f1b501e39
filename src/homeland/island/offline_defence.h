// The neighbours' raids on the player's island while the game is away.
#pragma once

#include <optional>

#include "core/timing/singleton.h"
#include "engine/base/date_time.h"
#include "homeland/island/island_data.h"

namespace popcove {

enum class IslandDefenseType { Attacked, Defensive, Stolen };
ENUM_NAMES(IslandDefenseType, Attacked, Defensive, Stolen)

struct IslandDefenseRecord {
  bool isRead = false;
  std::string name;  // the raider's
  IslandDefenseType type = IslandDefenseType::Attacked;
  DateTime time;
  IslandItems itemLoss;
};

struct IslandDefenseData {
  std::optional<IsoDateTime> offlineTime;  // the raids up to then have been played
  JSON_FIELDS(offlineTime)
};

// Made when an island is first shown in a run, so a player who never goes there is never raided.
class GDataIslandDefense final : public GSingleton<GDataIslandDefense> {
 public:
  static constexpr char KEY_GDATADEFENSE[] = "KEY_GDATADEFENSE";

  // Stamps the present time.
  void saveData();
  // Plays the raids since the last stamp, drops the records that have been read, and stamps.
  void check();

  // Newest first; they last for the run only. Marks them all as read.
  const std::vector<IslandDefenseRecord>& readRecords();
  bool HasUnread() const { return !records.empty() && !records.front().isRead; }

  // When the raids of an absence happened, newest first; at most 99.
  static std::vector<DateTime> RaidTimes(DateTime left, DateTime returned);
  static void timeSplit(DateTime startTime, DateTime endTime, std::vector<DateTime>& rs);
  // Roughly how long ago.
  static std::string dtFormat(DateTime time);

 private:
  void Setup() override;
  void readData();
  void PlayRaids(const std::vector<DateTime>& times);

  IslandDefenseData data;
  std::vector<IslandDefenseRecord> records;
};

}  // namespace popcove
