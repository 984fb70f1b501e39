/*
 * Fills a list with the contents of a product's reward box, adding a copied cell for each reward
 * to what the list already holds; a null product adds nothing.
 */
#include "meta/gifts/bundle_contents.h"

#include "data/config/feature_tables.h"
#include "data/config/reward_boxes.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "ui/reward/my_item.h"
#include "ui/reward/reward_item.h"

namespace popcove {

void ShowBundleContents(const cf_shopData* row, Object& content, const Template& cell) {
  if (!row) return;
  for (auto [kind, count] : RewardBoxDataManager::getRewardsById(row->rewardBoxId)) {
    Object* line = Instantiate(cell, &content);
    if (!line) return;
    // Only a collection item passes its count on to choose the icon; the other kinds ask with 0.
    line->FindChild("icon")->Get<Image>()->Picture(MyItem::GetItemIcon(kind, IsCollection(kind) ? count : 0));
    // Gold reads as a sum, as on the shop's packs.
    std::string amount = kind == MyItemType::Gold ? std::to_string(count) : RewardItem::AmountText(kind, count);
    line->FindChild("count")->Get<Label>()->Text(amount);
  }
}

}  // namespace popcove
