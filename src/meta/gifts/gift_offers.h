// Which gift packs are on offer: as buttons on the main screen, and as a popup of their own.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/feature_tables.h"
#include "engine/base/date_time.h"

namespace popcove {

struct GiftData;

// What a gift's conditions are tested against.
struct GiftFacts {
  int maxLevel = 0;
  int loginCountDay = 0;
  int loginCount = 0;
  int weekday = 0;  // Sunday 0
  int winsThisRun = 0;
};

// Pieces such as "1,20|3,5" that must all hold: 1 best level, 2 launches today, 3 launches in all (each at least the
// value), 4 the weekday (equal), 5 wins since the game started (at least). Anything else fails, an empty text too.
bool GiftConditionsHold(std::string_view conditions, const GiftFacts& facts);

// A price text cut before its first digit, as {"$", "1.99"}.
std::array<std::string, 2> MoneySplit(std::string_view price);
// The price times `sale`, in the same currency and with two decimals: "$1.99" by 2 is "$3.98".
std::string MoneyStrSale(std::string_view price, float sale);

class GiftDataMgr {
 public:
  static GiftDataMgr& ins();

  // Gift 1 is the best deal, which may pop up once a day after the novice gift, gift 2, has been shown.
  static constexpr int kBestDealGift = 1;
  static constexpr int kNoviceGift = 2;
  static constexpr int kMaxButtons = 2;

  // Chooses the buttons, and with `canAutoPop` the gift that pops up by itself. A gift's offer starts when it first
  // qualifies.
  void refresh(bool canAutoPop);
  // Queues the chosen popup, if there is one.
  void tryPopGift();
  // Marks the best deal shown, and closes it for the day, when it is due.
  bool canBestDealGiftPop(cf_gift& cfg);

  static bool configConditionJudge(std::string_view conditionStr);
  // Each is true without a record. A popup only before it has popped; a button only after.
  static bool popDataJudge(const GiftData* data);
  static bool buttonShowDataJudge(const GiftData* data);

  std::vector<cf_gift> buttonShowGifts;
  std::vector<cf_gift> popGifts;

 private:
  static bool InWindow(const cf_gift& gift, DateTime now);
};

}  // namespace popcove
