/*
 * Fills the shop's two tabs. Opening wires the tab buttons and shows the packs; each refresh
 * switches the tabs' looks, empties the chosen list and starts a routine that builds its rows over
 * several frames. A finished purchase sets a flag for the shop's owner, and one that removes the
 * ads lists the tab again.
 */
#include "meta/shop/shop_shelves.h"

#include "data/config/data_cfg.h"
#include "data/config/reward_boxes.h"
#include "engine/widgets/button.h"
#include "meta/shop/shop_data_manager.h"
#include "meta/shop/shop_item.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/my_item.h"

namespace popcove {
namespace {

// The pointers lead into the config list itself, which must stay in place while the rows are being
// listed.
std::vector<const cf_shopData*> RowsOfTab(bool packs) {
  std::vector<const cf_shopData*> rows;
  auto append = [&rows](ShopItemType type) {
    for (const cf_shopData& row : DataCfg::cf_shopDataList) {
      if (TypeOf(row) == type) rows.push_back(&row);
    }
  };
  append(packs ? ShopItemType::Pack : ShopItemType::Gold);
  if (packs && MyItem::GetItem(MyItemType::RemoveAd) == 0) append(ShopItemType::RemoveAd);
  return rows;
}

void ShowTab(const ShopShelves::Tab& tab, bool chosen) {
  tab.on->Active(chosen);
  tab.scroll->Active(chosen);
  tab.offButton->Active(!chosen);
}

}  // namespace

void ShopShelves::Open() {
  pack.offButton->onClick.Add({this, [this] { refresh(true); }});
  gold.offButton->onClick.Add({this, [this] { refresh(false); }});
  refresh(true);
}

void ShopShelves::refresh(bool showPack) {
  isShowPack = showPack;
  ShowTab(pack, showPack);
  ShowTab(gold, !showPack);

  // A listing still under way would go on adding its rows to the tab now chosen.
  StopAllRoutines();
  // Moved out of the list first, or it would be destroyed with the rows.
  if (freeAdGold) freeAdGold->Parent(&Self(), Keep::Local);
  ChosenTab().content->DestroyChildren();
  StartRoutine(ListRows());
}

// A row a frame, so that opening the shop never stutters.
Routine ShopShelves::ListRows() {
  if (freeAdGold) {
    freeAdGold->Active(isShowPack);
    if (isShowPack) freeAdGold->Parent(pack.content.Get(), Keep::Local);
  }
  const std::vector<const cf_shopData*> rows = RowsOfTab(isShowPack);
  for (const cf_shopData* row : rows) {
    auto* item = Instantiate<ShopItem>(GUIManager::Load("ShopItem" + NameOf(TypeOf(*row))), ChosenTab().content.Get());
    if (item) item->Show(*row, {this, &ShopShelves::buyGotItemsEndCall});
    co_await NextFrame();
  }
}

void ShopShelves::buyGotItemsEndCall(bool succ, const cf_shopData* row) {
  if (!succ) return;
  isBuy = true;
  const bool removedAds = RewardBoxDataManager::getRewardsById(row->rewardBoxId).Get(MyItemType::RemoveAd) > 0;
  // Listed anew because the row for removing ads is left out once the player holds that item.
  if (removedAds && IsRunning()) refresh(isShowPack);
}

}  // namespace popcove
