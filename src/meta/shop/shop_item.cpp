/*
 * Fills one entry of the shop from a catalogue row and starts its purchase on a click. Show keeps
 * the row and the callback, and UpdateUI turns the row's rewards into a gold cell, a mark for
 * removed ads, and a new line for each other kind.
 */
#include "meta/shop/shop_item.h"

#include "data/config/reward_boxes.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "meta/shop/shop_data_manager.h"
#include "ui/reward/my_item.h"
#include "ui/reward/reward_item.h"

namespace popcove {

// The row is kept by address and must outlive the entry. Call it once per entry, as each call adds
// a click listener and new lines.
void ShopItem::Show(const cf_shopData& row, IAPManager::BuyCall callback) {
  cfg = &row;
  buyGotItemsEndCall = std::move(callback);
  buyButton->onClick.Add({this, &ShopItem::OnBuyButtonClick});
  if (removeAdCell) removeAdCell->Active(false);
  UpdateUI();
}

void ShopItem::UpdateUI() {
  priceText->Text(IAPManager::GetPriceText(ShopDataManager::getProductID(cfg)));
  // The entry for removing ads needs its price only.
  if (TypeOf(*cfg) == ShopItemType::RemoveAd) return;

  nameText->Text(cfg->name);
  iconImage->Picture("ShopIcon/" + cfg->icon);
  goldCell->Active(false);
  for (auto [kind, count] : RewardBoxDataManager::getRewardsById(cfg->rewardBoxId)) {
    if (kind == MyItemType::RemoveAd) {
      if (removeAdCell) removeAdCell->Active(true);
      continue;
    }
    ShowLine(kind, count);
    // A gold product shows just the first reward that gets a line.
    if (TypeOf(*cfg) == ShopItemType::Gold) break;
  }
}

void ShopItem::ShowLine(MyItemType kind, int count) {
  if (kind == MyItemType::Gold) {
    goldCell->Active(true);
    // 500 reads "+500" in a gold product and "500" among other rewards.
    const char* sign = TypeOf(*cfg) == ShopItemType::Gold ? "+" : "";
    goldCell->FindChild("count")->Get<Label>()->Text(sign + std::to_string(count));
  } else if (Object* line = Instantiate(itemCell, itemContent.Get())) {
    // For a collection the count goes into the choice of icon; other kinds pass 0.
    line->FindChild("icon")->Get<Image>()->Picture(MyItem::GetItemIcon(kind, IsCollection(kind) ? count : 0));
    line->FindChild("count")->Get<Label>()->Text(RewardItem::AmountText(kind, count));
  }
}

void ShopItem::OnBuyButtonClick() {
  // The callback is passed as a copy, so the entry can be bought from again.
  IAPManager::Buy(ShopDataManager::getProductID(cfg), "shop", {}, buyGotItemsEndCall);
}

}  // namespace popcove
