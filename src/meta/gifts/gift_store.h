// What the gift packs keep between runs: each gift's offer, and the launches that their conditions count.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/timing/singleton.h"
#include "engine/base/date_time.h"
#include "engine/base/record.h"

namespace popcove {

struct cf_gift;

// One gift's offer since it was made or last renewed.
struct GiftData {
  int id = 0;
  int day = 0;  // DateTime::DayNumber of its making or renewal
  bool isBuy = false;
  bool isPop = false;  // shown as a popup since then
  // When the offer ends, in ISO 8601 with the local offset, which is not read back: the end is a local time. Kept as
  // text, so that one unreadable date costs only its own offer: such an offer has ended.
  std::string timer;

  std::optional<DateTime> EndTime() const;
  // Whole seconds, 0 once it has ended.
  int SecondsLeft() const;
  JSON_FIELDS(id, day, isBuy, isPop, timer)
};

struct GiftSaveData {
  std::vector<GiftData> gifts;
  int dayCount = 0;                        // days with a launch
  int loginDay = 0;                        // the day of the latest launch
  int loginCountDay = 0;                   // launches on that day
  int loginCount = 0;                      // launches in all
  std::optional<std::vector<int>> popIds;  // every gift that has ever popped up; none until the first
  JSON_FIELDS(gifts, dayCount, loginDay, loginCountDay, loginCount, popIds)
};

// The store of the gift packs. Its first use in a run counts the launch.
class DBGift : public GSingleton<DBGift> {
 public:
  static constexpr const char* KEY = "KEY_DBGIFT";

  // Made when missing, and renewed on a later day for a row that is renewed daily, unless it sells once and has sold.
  // The reference lasts until the next call that may make a record.
  GiftData& GetGiftData(const cf_gift& cfg);
  GiftData* FindGiftDataById(int id);
  void SetGiftDataPop(const cf_gift& cfg);
  void SetGiftDataBuy(const cf_gift& cfg);
  bool hasPopup(int id) const;
  void DeleteGiftDataById(int id);

  int getDayCount() const { return data.dayCount; }
  int GetLoginCount() const { return data.loginCount; }
  int GetLoginCountDay() const { return data.loginCountDay; }

  void saveData() const;

 private:
  void Setup() override { readData(); }
  void readData();
  GiftData& Renew(GiftData& record, const cf_gift& cfg) const;

  GiftSaveData data;
};

}  // namespace popcove
