#include "ui/panels/item_shop_panel.h"

#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "core/scenes/startup_tables.h"
#include "data/records/db.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "ui/level/menu_manager.h"
#include "ui/panels/level_report.h"
#include "ui/popup/gui_manager.h"
#include "ui/reward/my_item.h"
#include "ui/reward/show_get_item.h"

namespace popcove {

void ItemShopPanel::setup() { CloseOn(closeButton); }

void ItemShopPanel::SetItemType(MyItemType type, Action buyCallback) {
  buySuccess = std::move(buyCallback);
  auto row = std::ranges::find(Global::lsItemshopDatas, static_cast<int>(type), &ItemShopData::ItemType);
  if (row == Global::lsItemshopDatas.end()) return;
  itemShopData = &*row;
  InitUI();
}

void ItemShopPanel::InitUI() {
  icon->Picture(MyItem::GetItemIcon(static_cast<MyItemType>(itemShopData->ItemType), 0));
  title->Text(itemShopData->Name);
  itemCountText->Text("+" + std::to_string(itemShopData->Count));
  description->Text(itemShopData->Description);
  price->Text(std::to_string(itemShopData->Price));
  buyButton->onClick.Add({this, &ItemShopPanel::OnBuyButtonClick});
}

void ItemShopPanel::OnBuyButtonClick() {
  auto type = static_cast<MyItemType>(itemShopData->ItemType);
  if (!DB::User_->changeItem(MyItemType::Gold, -itemShopData->Price, NameOf(type))) {
    return MenuManager::AutoShowShopOrGoldPig(ShopOpenType::GameItem);
  }
  GlobalMaster::LogEventTrack("Item_Buy", {{"LevelId", PlayedLevel()}, {"ItemType", NameOf(type)}});
  buySuccess();
  GUIManager::addPop<ShowGetItem>().Show({{type, itemShopData->Count}}, "ItemBuyInLevel");
  close();
}

}  // namespace popcove
