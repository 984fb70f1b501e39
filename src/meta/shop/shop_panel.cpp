/*
 * Lets the shelves fill themselves in either form of the shop; the popup also keeps the reason it
 * was opened, which decides later whether its closing is passed on.
 */
#include "meta/shop/shop_panel.h"

#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "engine/scene/scenes.h"
#include "meta/shop/shop_shelves.h"
#include "ui/level/menu_manager.h"

namespace popcove {

void ShopPanel::show(ShopOpenType reason) {
  _openShop = reason;
  GlobalMaster::LogEventTrack("Shoping_Open", {{"OpenType", reason == ShopOpenType::Click ? "Icon" : "NoGold"},
                                               {"LevelId", DB::Other_->MaxLevel()},
                                               {"IsNew", GlobalMaster::IsNew()}});
}

void ShopPanel::setup() {
  CloseOn(closeButton);
  shelves->Open();
}

void ShopPanel::OnDestroy() {
  // Only a shop that no tap opened, closed without a purchase, goes on to the menu.
  if (Scenes::IsUnloading() || shelves->isBuy || _openShop == ShopOpenType::Click) return;
  MenuManager::WhenShopOrGoldPigClose(_openShop);
}

void ShopPanelLayer::Start() { shelves->Open(); }

}  // namespace popcove
