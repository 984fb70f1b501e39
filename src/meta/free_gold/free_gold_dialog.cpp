/*
 * Pays the player for watching videos, up to a daily number, with the count kept in the Other
 * record. A paid answer raises and stores the count, picks the matching table row and hands its
 * rewards to a ShowGetItem popup. The day's reset is made in CanShow and not in setup, so CanShow
 * has to be called before the dialog opens.
 */
#include "meta/free_gold/free_gold_dialog.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/scenes/configurer.h"
#include "core/scenes/global.h"
#include "core/scenes/startup_tables.h"
#include "data/config/reward_boxes.h"
#include "data/records/db.h"
#include "engine/base/date_time.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "meta/ads/ad_manager.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/show_get_item.h"

namespace popcove {
namespace {

constexpr int kFirstRow = 1;
constexpr int kLastRow = 5;
constexpr char kSource[] = "FreeGold";
constexpr std::array kPlaces{"first", "second", "third", "fourth", "fifth"};
// Row ids from 1 to 5 index this array as id - 1, so each needs its word.
static_assert(kPlaces.size() == kLastRow);

void ResetDaily() {
  Other& other = *DB::Other_;
  // A date that cannot be read counts as none.
  std::optional<DateTime> last = DateTime::Parse(other.FreeGoldFreshTime());
  // Only the date is written here; the count and the chest flag stay as they were.
  if (!last) {
    other.FreeGoldFreshTime(DateTime::Today().ToString());
    return;
  }
  if (last->DaysAgo() < 1) return;
  other.FreeGoldCount(0);
  other.FreeGoldMaxGetGift(false);
  other.FreeGoldFreshTime(DateTime::Today().ToString());
}

}  // namespace

bool FreeGoldDialog::CanShow() {
  ResetDaily();
  return DB::Other_->FreeGoldCount() < Global::pConfigurer->nGetFreeGoldDailyCount;
}

void FreeGoldDialog::setup() {
  dicItems = {};
  watchAdMaxCount = Global::pConfigurer->nGetFreeGoldDailyCount;
  // The sentence tells of the row shown, which is the next to pay only before the first video.
  contentFormat = DB::Other_->FreeGoldCount() > 0 ? paidText : contentText->Text();
  UpdateItemsData();
  CloseOn(closeButton);
  adButton->onClick.Add({this, &FreeGoldDialog::OnAdButton});
}

// Shows the row of the videos already watched, at least the first: after a video, the row that it paid.
void FreeGoldDialog::UpdateItemsData() {
  watchAdCount = DB::Other_->FreeGoldCount();
  // No videos watched gives row 1, three give row 3, and seven would still give row 5.
  int id = std::clamp(watchAdCount, kFirstRow, kLastRow);
  auto row = std::ranges::find(Global::lsFreeGoldDatas, id, &FreeGold::id);
  // Points into the global table, so the table must not be rebuilt while the dialog is open.
  freeGoldData = row != Global::lsFreeGoldDatas.end() ? &*row : nullptr;
  if (freeGoldData) {
    // A row whose rewards come out empty leaves the previous ones in place.
    if (RewardMap rewards = ParseRewards(freeGoldData->rew); !rewards.empty()) dicItems = std::move(rewards);
  }
  if (const int* gold = dicItems.Find(MyItemType::Gold)) {
    watchAdGetGold = *gold;
    itemText->Text("X" + std::to_string(*gold));
  }
  // The sentence is written once, at opening. Clearing the format leaves it alone when later
  // videos bring this method round again.
  if (!contentFormat.empty()) {
    contentText->Text(fmt::format(fmt::runtime(contentFormat), watchAdMaxCount, watchAdGetGold, kPlaces[id - 1]));
    contentFormat.clear();
  }
  adButton->Interactable(watchAdCount != watchAdMaxCount);
  for (int i = 0; i < std::ssize(progressObjs); ++i) progressObjs[i]->Active(i < watchAdCount);
}

void FreeGoldDialog::OnAdButton() {
  AdManager::instance->ShowRewardedVideo({this, &FreeGoldDialog::OnVideoAnswer}, "AdFreeGold");
}

void FreeGoldDialog::OnVideoAnswer(const std::string& answer) {
  if (!AdManager::IsPaid(answer) || IsClosed() || watchAdCount >= watchAdMaxCount) return;
  ++watchAdCount;
  // Stored before any prize is shown, so leaving during the prize popup does not give the video
  // back.
  DB::Other_->FreeGoldCount(watchAdCount);
  // Must follow the new count: it loads the row this video pays, which the lines below hand out.
  UpdateItemsData();
  if (!freeGoldData || dicItems.empty()) return;
  if (!freeGoldData->isChest) {
    GUIManager::addPop<ShowGetItem>().Show(dicItems, kSource);
    return;
  }
  // The chest is given once a day; ResetDaily takes the flag down again.
  if (DB::Other_->FreeGoldMaxGetGift()) return;
  DB::Other_->FreeGoldMaxGetGift(true);
  // Passes on this dialog's own close, where an ordinary row leaves the dialog open for another
  // video.
  GUIManager::addPop<ShowGetItem>({this, &BasePop::close})
      .Show(dicItems, kSource, RewardBoxType::boxPurple, "AdCoinBox");
}

}  // namespace popcove
