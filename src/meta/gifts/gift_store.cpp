/*
 * Keeps the gift offers and the launch counts as one JSON text in Prefs. Setup loads it and counts
 * the launch; later changes made here are saved as they happen. Records are handed out through
 * GetGiftData, which creates or renews them as needed, so merely asking for one can start an
 * offer.
 */
#include "meta/gifts/gift_store.h"

#include <algorithm>

#include "core/scenes/global_master.h"
#include "core/util/tagged_log.h"
#include "data/config/feature_tables.h"
#include "engine/save/prefs.h"
#include "engine/save/saved_json.h"

namespace popcove {

std::optional<DateTime> GiftData::EndTime() const {
  constexpr std::size_t kLocalTimeLength = std::string_view("yyyy-MM-ddTHH:mm:ss").size();
  return DateTime::Parse(std::string_view(timer).substr(0, kLocalTimeLength));
}

int GiftData::SecondsLeft() const {
  std::optional<DateTime> end = EndTime();
  return end ? std::max(0, (*end - DateTime::Now()).WholeSeconds()) : 0;
}

void DBGift::readData() {
  GGLog::ins().Log("===DBGift readData");
  if (std::string text = Prefs::GetString(KEY); !text.empty()) {
    std::string error;
    // A text that cannot be parsed is logged and leaves the default data, which the save below
    // then writes in its place.
    if (std::optional<GiftSaveData> saved = ParseSavedJson<GiftSaveData>(KEY, text, &error)) {
      data = std::move(*saved);
    } else {
      GGLog::ins().LogError(fmt::format("{}: {}", KEY, error));
    }
  }
  ++data.loginCount;
  // Any other day counts as new, an earlier one too. After two launches yesterday, the first one
  // today sets loginCountDay to 1 and adds 1 to dayCount.
  if (int today = DateTime::Now().DayNumber(); data.loginDay == today) {
    ++data.loginCountDay;
  } else {
    data.loginDay = today;
    data.loginCountDay = 1;
    ++data.dayCount;
  }
  saveData();
}

void DBGift::saveData() const { Prefs::SetString(KEY, DumpJson(data)); }

GiftData& DBGift::Renew(GiftData& record, const cf_gift& cfg) const {
  DateTime now = DateTime::Now();
  // The marks not named here go back to false, so a renewed gift can pop up and be sold again.
  record = {.id = cfg.id, .day = now.DayNumber(), .timer = now.AddHours(cfg.continueTime).ToIsoString()};
  saveData();
  return record;
}

GiftData& DBGift::GetGiftData(const cf_gift& cfg) {
  GiftData* record = FindGiftDataById(cfg.id);
  if (!record) return Renew(data.gifts.emplace_back(), cfg);
  bool soldForGood = cfg.isOnceBuy == 1 && record->isBuy;
  // Compares calendar days, not hours: a daily offer made at 23:50 is renewed at 00:10. Without
  // the daily refresh the first record stays, so an offer that has ended stays ended.
  if (record->day != DateTime::Now().DayNumber() && cfg.isEverydayRefresh == 1 && !soldForGood)
    return Renew(*record, cfg);
  return *record;
}

GiftData* DBGift::FindGiftDataById(int id) {
  auto found = std::ranges::find(data.gifts, id, &GiftData::id);
  return found == data.gifts.end() ? nullptr : &*found;
}

void DBGift::SetGiftDataPop(const cf_gift& cfg) {
  GetGiftData(cfg).isPop = true;
  // Kept apart from isPop, which a renewal clears, so that hasPopup stays true.
  std::vector<int>& ids = data.popIds ? *data.popIds : data.popIds.emplace();
  if (std::ranges::find(ids, cfg.id) == ids.end()) ids.push_back(cfg.id);
  saveData();
}

void DBGift::SetGiftDataBuy(const cf_gift& cfg) {
  GetGiftData(cfg).isBuy = true;
  // Adds one on each call, so a purchase must be reported here just once.
  GlobalMaster::UserAdd({{"GoodsNum", 1}});
  saveData();
}

bool DBGift::hasPopup(int id) const { return data.popIds && std::ranges::find(*data.popIds, id) != data.popIds->end(); }

void DBGift::DeleteGiftDataById(int id) {
  auto last = std::ranges::find(data.gifts.rbegin(), data.gifts.rend(), id, &GiftData::id);
  if (last == data.gifts.rend()) return;
  // A reverse iterator's base() lies one place past its element: for a match at index 1,
  // last.base() is index 2 and next(last).base() is index 1.
  data.gifts.erase(std::next(last).base());
  saveData();
}

}  // namespace popcove
