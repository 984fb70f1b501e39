/*
 * Adds lives by one of two ways, each closing the panel first. Gold is taken at once, and a
 * purchase that fails leads to the offers for a player short of gold. A video pays only when its
 * answer arrives, and then also opens the start panel.
 */
#include "ui/panels/buy_life_panel.h"

#include "core/scenes/global_master.h"
#include "data/records/db.h"
#include "engine/widgets/button.h"
#include "map/main_screen/side_buttons.h"
#include "meta/ads/ad_manager.h"
#include "meta/lives/physical_mgr.h"
#include "ui/level/menu_manager.h"
#include "ui/panels/level_report.h"
#include "ui/panels/start_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

// A video's life counts as "Gold" too.
void ReportLivesAdded(int levelId) {
  GlobalMaster::LogEventTrack("Health_Add",
                              {{"LevelId", levelId}, {"AddType", "Gold"}, {"IsNew", GlobalMaster::IsNew()}});
}

}  // namespace

void BuyLifePanel::setup() {
  buyButton->onClick.Add({this, &BuyLifePanel::OnBuyButtonClick});
  adButton->onClick.Add({this, &BuyLifePanel::OnAdButtonClick});
  CloseOn(closeButton);
  levelId = PlayedLevel();
  purse->Active(!MainSceneButtons::IsShown(MainSceneButtons::ComType::Gold));
}

void BuyLifePanel::OnBuyButtonClick() {
  close();
  // The price is passed as a negative change. When that is refused, no lives are added and nothing
  // is reported.
  if (!DB::User_->changeItem(MyItemType::Gold, -buyFullLivesGlod)) {
    return MenuManager::AutoShowShopOrGoldPig(ShopOpenType::BuyLife);
  }
  PhysicalMgr::instance->AddPhysicalMore(buyLives);
  ReportLivesAdded(levelId);
}

// The answer comes long after the panel has gone.
void BuyLifePanel::OnAdButtonClick() {
  close();
  // Copies the number of lives and the level instead of capturing the panel, so the answer can be
  // handled without it.
  auto giveLives = [lives = adLives, level = levelId](const std::string& answer) {
    // Any answer that does not count as paid ends here, with no life and no report.
    if (!AdManager::IsPaid(answer)) return;
    ReportLivesAdded(level);
    PhysicalMgr::instance->AddPhysicalMore(lives);
    GUIManager::addPop<StartPanel>().show(DB::Other_->OpenLevel(), true);
  };
  AdManager::instance->ShowRewardedVideo(Unowned(giveLives), "AdHeart");
}

}  // namespace popcove
