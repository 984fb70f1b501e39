/*
 * Shows a ranking in a recycling list, one row for each entry. A row's place is its index plus
 * one, so the ranking must arrive sorted, best first. init picks the colour of the current or the
 * ended period and resets the list, and BindCell draws rows from the data kept here.
 */
#include "meta/activities/ranking_list.h"

#include <fmt/core.h>

#include "core/media/res_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "meta/activities/activity_store.h"
#include "meta/activities/rivals.h"
#include "ui/reward/my_item.h"

namespace popcove {
namespace {

constexpr int kMedalPlaces = 3;
constexpr int kPrizePlaces = 10;

Sprite PrizeFor(int place) {
  // Place 1 has the gold box, 2 and 3 the purple one, 4 to 10 the silver one, and lower places
  // none.
  if (place == 1) return Sprite("RewardBoxIcon/boxGoldOn");
  if (place <= kMedalPlaces) return Sprite("RewardBoxIcon/boxPurpleOn");
  return place <= kPrizePlaces ? Sprite("RewardBoxIcon/boxSilverOn") : Sprite();
}

void ShowIfAny(Image& image, const Sprite& picture) {
  // Cells are reused, so a row without a picture must clear and hide what the row before left.
  image.Picture(picture);
  image.Active(static_cast<bool>(picture));
}

}  // namespace

void BubbleCollectScrollVH::Show(const BubbleCollectRankData& model, ItemColor target) {
  int place = Index() + 1;
  // With 59 rivals the player's last place is 60, shown as "60+".
  bool isUnranked = !model.isRobot && place == BubbleCollectAIManager::kLastPlace;
  textRank->Text(fmt::format("{}{}", place, isUnranked ? "+" : ""));
  descTxt->Text(model.name);
  textScore->Text(std::to_string(model.score));
  ShowIfAny(*medal, place <= kMedalPlaces ? Sprite(fmt::format("Rank{}", place)) : Sprite());
  ShowIfAny(*imageBox, PrizeFor(place));
  ShowIfAny(*icon, ResManager::getBubbleCollectIcon(target, true));
  ShowIfAny(*ImageHead, MyItem::GetItemIcon(MyItemType::Head, model.head));
  ImageSelf->Active(!model.isRobot);
}

void BubbleCollectScroll::init(Ranking data, bool last) {
  const ActivityBubbleData& tournament = DBActivity::ins().bubbleCollect;
  target_ = last && tournament.tarCfgOld ? static_cast<ItemColor>(tournament.tarCfgOld->targetType)
                                         : tournament.TargetColor();
  // The data must be in place before the reset, because cells are bound by index into it.
  Data = std::move(data);
  ResetItems(static_cast<int>(Data.size()));
}

void BubbleCollectScroll::BindCell(ListCell& cell) {
  static_cast<BubbleCollectScrollVH&>(cell).Show(Data[cell.Index()], target_);
}

}  // namespace popcove
