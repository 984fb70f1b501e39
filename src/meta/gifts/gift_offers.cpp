/*
 * Decides which gift packs are offered, as up to two buttons and one popup. refresh sorts the
 * configured gifts, tests their dates and conditions, and only then asks DBGift for a record,
 * whose marks take a gift from popup to button to sold. tryPopGift uses the list that refresh
 * leaves, so it has to come after it. canBestDealGiftPop works from the configuration and the
 * records, without those lists. The price helpers work on text alone.
 */
#include "meta/gifts/gift_offers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/scenes/global.h"
#include "core/timing/time_cycle.h"
#include "core/util/tagged_log.h"
#include "data/config/data_cfg.h"
#include "data/records/db.h"
#include "engine/base/immortal.h"
#include "engine/base/text.h"
#include "meta/gifts/gift_pop.h"
#include "meta/gifts/gift_store.h"
#include "meta/shop/shop_data_manager.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr char kBestDealFlag[] = "BestDealGift";
// The best deal waits for a player who is past the first chapter's easy levels.
constexpr int kBestDealAboveLevel = 15;

// An unknown code fails, so a mistyped condition holds its gift back instead of offering it to
// everyone.
bool PieceHolds(int code, int value, const GiftFacts& facts) {
  switch (code) {
    case 1:
      return facts.maxLevel >= value;
    case 2:
      return facts.loginCountDay >= value;
    case 3:
      return facts.loginCount >= value;
    case 4:
      return facts.weekday == value;
    case 5:
      return facts.winsThisRun >= value;
    default:
      return false;
  }
}

std::optional<DateTime> ReadBound(const std::string& text, int giftId) {
  std::optional<DateTime> bound = DateTime::Parse(text);
  if (!bound) GGLog::ins().LogError(fmt::format("GiftDataMgr gift {}: unreadable date \"{}\"", giftId, text));
  return bound;
}

}  // namespace

// Stops at the first piece that fails. With maxLevel 25 and loginCount 4, "1,20|3,5" passes its
// first piece and fails at the second, as 4 is below 5.
bool GiftConditionsHold(std::string_view conditions, const GiftFacts& facts) {
  for (std::string_view piece : Split(conditions, '|')) {
    std::vector<std::string_view> parts = Split(piece, ',');
    if (parts.size() != 2) {
      GGLog::ins().LogError(fmt::format("GiftDataMgr conditionJudge: invalid conditionStr:{}", conditions));
      return false;
    }
    std::optional<int> code = ParseInt(parts[0]);
    std::optional<int> value = ParseInt(parts[1]);
    if (!code || !value) {
      GGLog::ins().LogError(fmt::format("GiftDataMgr conditionJudge: not a number in \"{}\"", piece));
      return false;
    }
    if (!PieceHolds(*code, *value, facts)) return false;
  }
  return true;
}

// "US$4.99" gives {"US$", "4.99"}. A text without a digit goes whole into the second part, where
// MoneyStrSale cannot read it and answers "0".
std::array<std::string, 2> MoneySplit(std::string_view price) {
  GGLog::ins().Log(fmt::format("MoneyStrSale str.Length:{}", price.size()));
  std::size_t digit = price.find_first_of("0123456789");
  if (digit == std::string_view::npos) return {"", std::string(price)};
  return {std::string(price.substr(0, digit)), std::string(price.substr(digit))};
}

std::string MoneyStrSale(std::string_view price, float sale) {
  auto [symbol, number] = MoneySplit(price);
  GGLog::ins().Log(fmt::format("MoneyStrSale symbol:{},value:{},sale:{}", symbol, number, sale));
  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars stops without an error at the first character it cannot use, so the end is checked
  // too: "4.99 kr" would otherwise pass as 4.99.
  if (error != std::errc() || end != number.data() + number.size()) {
    GGLog::ins().LogError(fmt::format("MoneyStrSale Exception: \"{}\" is not a number", number));
    return symbol + "0";
  }
  std::string result = symbol + fmt::format("{:.2f}", value * sale);
  GGLog::ins().Log("MoneyStrSale rs:" + result);
  return result;
}

GiftDataMgr& GiftDataMgr::ins() { return Immortal<GiftDataMgr>(); }

bool GiftDataMgr::configConditionJudge(std::string_view conditionStr) {
  DBGift& store = DBGift::ins();
  return GiftConditionsHold(conditionStr, {.maxLevel = DB::Other_->MaxLevel(),
                                           .loginCountDay = store.GetLoginCountDay(),
                                           .loginCount = store.GetLoginCount(),
                                           .weekday = DateTime::Now().Weekday(),
                                           .winsThisRun = Global::LevelWinTotalTimes});
}

bool GiftDataMgr::popDataJudge(const GiftData* data) {
  return !data || (data->SecondsLeft() >= 1 && !data->isPop && !data->isBuy);
}

// With popDataJudge this keeps the stages of a record apart: unmarked it can pop up, after isPop
// it can have a button, and after isBuy or at 0 seconds it can have neither.
bool GiftDataMgr::buttonShowDataJudge(const GiftData* data) {
  return !data || (data->SecondsLeft() >= 1 && !data->isBuy && data->isPop);
}

// An unreadable start keeps the gift back; an unreadable end leaves it open once it has started.
bool GiftDataMgr::InWindow(const cf_gift& gift, DateTime now) {
  std::optional<DateTime> from = ReadBound(gift.showTimeMin, gift.id);
  // Both ends count as inside: a moment equal to the start or to the end passes.
  if (!from || now < *from) return false;
  std::optional<DateTime> to = ReadBound(gift.showTimeMax, gift.id);
  return !to || now <= *to;
}

void GiftDataMgr::refresh(bool canAutoPop) {
  DateTime now = DateTime::Now();
  buttonShowGifts.clear();
  popGifts.clear();
  DBGift& store = DBGift::ins();
  std::vector<cf_gift>& gifts = DataCfg::cf_giftList;
  // Sorts the shared configuration list itself, so no position in it stays valid across a refresh.
  // Gifts with a record come first, then lower ids: with only gift 3 on record, 1, 2, 3 becomes 3,
  // 1, 2. Offers already begun thus get the buttons ahead of new ones.
  std::ranges::stable_sort(gifts, [&store](const cf_gift& a, const cf_gift& b) {
    bool aKept = store.FindGiftDataById(a.id), bKept = store.FindGiftDataById(b.id);
    return aKept != bKept ? aKept : a.id < b.id;
  });
  for (const cf_gift& gift : gifts) {
    if (!InWindow(gift, now)) continue;
    bool button = configConditionJudge(gift.buttonConditions);
    bool pop = configConditionJudge(gift.popConditions);
    if (!button && !pop) continue;
    // Asked for only after the tests above, since a missing record is created here and its time
    // starts to run.
    const GiftData& record = store.GetGiftData(gift);
    if (pop && canAutoPop && popGifts.empty() && popDataJudge(&record)) popGifts.push_back(gift);
    if (button && buttonShowDataJudge(&record)) {
      buttonShowGifts.push_back(gift);
      // Gifts further down are then not looked at, so in this pass they neither pop up nor get a
      // record.
      if (buttonShowGifts.size() == kMaxButtons) break;
    }
  }
  GGLog::ins().Log(
      fmt::format("==============>buttonShowGifts: {} popGifts: {}", buttonShowGifts.size(), popGifts.size()));
}

void GiftDataMgr::tryPopGift() {
  if (popGifts.empty()) return;
  // Copied before the erase, which would leave a reference to the front dangling. Taking the gift
  // off the list keeps a second call from queuing it again.
  cf_gift gift = popGifts.front();
  popGifts.erase(popGifts.begin());
  GiftData record = DBGift::ins().GetGiftData(gift);
  GUIManager::addAutoPopByName<GiftPop>("Prefabs/" + gift.popPrefab)
      .init(true, gift, record, ShopDataManager::getCfg(gift.shopId));
}

// Writes cfg only when it answers true. The marks are set after the last test, so a call that
// fails leaves the day's chance open. The best level must be 16 or more, and the offer must have
// at least 2 seconds left.
bool GiftDataMgr::canBestDealGiftPop(cf_gift& cfg) {
  DBGift& store = DBGift::ins();
  if (!store.hasPopup(kNoviceGift) || DB::Other_->MaxLevel() <= kBestDealAboveLevel ||
      !GTimeCycle::ins().getEverydayState(kBestDealFlag)) {
    return false;
  }
  auto row = std::ranges::find(DataCfg::cf_giftList, kBestDealGift, &cf_gift::id);
  if (row == DataCfg::cf_giftList.end()) return false;
  const GiftData& record = store.GetGiftData(*row);
  if (record.isBuy || record.SecondsLeft() <= 1) return false;
  cfg = *row;
  store.SetGiftDataPop(cfg);
  GTimeCycle::ins().setEverydayState(kBestDealFlag);
  return true;
}

}  // namespace popcove
