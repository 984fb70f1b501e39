/*
 * Sells one building step and celebrates a finished island. The upgrade popup gets an offer from
 * the rule book, previews the building before and after, and has that stored offer taken on a
 * click. It follows coin and building changes while open, working out the offer anew each time.
 * The celebration shows the reward of the island just left and, on closing, can bring up the new
 * one.
 */
#include "homeland/island/island_popups.h"

#include <fmt/core.h>

#include "core/media/sound_base.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "homeland/island/building_widget.h"
#include "homeland/island/game_island.h"
#include "homeland/island/island_panel.h"
#include "homeland/island/island_store.h"
#include "ui/popup/gui_manager.h"

namespace popcove {

using enum BuildingOffer::Kind;

void IslandBuildingUpgrade::show(std::shared_ptr<IslandData> islandData, const cf_island_building& cfg) {
  auto& popup = GUIManager::addAutoPop<IslandBuildingUpgrade>();
  popup.islandData = std::move(islandData);
  // The row is copied, so the popup does not rely on the caller's reference.
  popup.cfg = cfg;
}

// False once nothing is left to buy, as for an undamaged building at its top level.
bool IslandBuildingUpgrade::popJudge() {
  return islandData && DataManagerIsland::OfferFor(*islandData, cfg).kind != None;
}

void IslandBuildingUpgrade::setup() {
  CloseOn(closeBtn);
  buildBtn->onClick.Add({this, &IslandBuildingUpgrade::Buy});
  repairBtn->onClick.Add({this, &IslandBuildingUpgrade::Buy});
  // Raids can take coins and damage the building while the game is paused with this open.
  DBIsland::ins().getUserData()->onChangeItem.Add({this, [this](ItemType, int, int, bool) { refresh(); }});
  islandData->onChangeBuildingInfo.Add({this, [this](int, IslandBuildingData, IslandBuildingAnimState) { refresh(); }});
  refresh();
}

void IslandBuildingUpgrade::refresh() {
  // Buy() closes the popup and then changes coins and building, which leads back here through the
  // events.
  if (IsClosed()) return;
  offer_ = DataManagerIsland::OfferFor(*islandData, cfg);
  const IslandBuildingData* data = islandData->findBuildingData(cfg.buildingId);
  p1->Active(data != nullptr);
  ArrowObj->Active(data != nullptr);
  if (data) ShowPreview(*p1, *data);
  ShowPreview(*p2, offer_.result);

  title->Text(offer_.kind == Repair ? "Repair" : data ? "Upgrade" : "Build");
  buildText->Text(data ? "Upgrade" : "Build");
  // A building at level 2 lights stars 0 and 1; an empty plot lights none.
  for (int i = 0; i < std::ssize(starBtns); ++i) starBtns[i]->Interactable(data && i < data->level);
  priceTxt->Text(std::to_string(offer_.price));
  buildBtn->Active(offer_.kind != Repair);
  repairBtn->Active(offer_.kind == Repair);
  for (const Ref<Button>& button : {buildBtn, repairBtn})
    button->Interactable(offer_.IsOpenTo(*DBIsland::ins().getUserData()));
}

void IslandBuildingUpgrade::ShowPreview(Object& place, const IslandBuildingData& building) const {
  Object& stand = *place.FindChild("building");
  // Each refresh builds the preview again, so the earlier one has to go or they would pile up.
  stand.DestroyChildren();
  IslandBuilding::create(stand, DBIsland::ins().getUserData(), islandData, building, cfg, IslandMode::Self, false,
                         IslandBuildingAnimState::Normal);
}

void IslandBuildingUpgrade::Buy() {
  if (IsClosed()) return;
  // Closing comes first, so that refresh() leaves offer_ alone while TakeOffer() holds a reference
  // to it, and a second click buys nothing.
  close();
  DataManagerIsland::TakeOffer(offer_, *DBIsland::ins().getUserData(), *islandData);
}

void PopIslandUpgrade::show(std::shared_ptr<IslandData> islandData) {
  GUIManager::addAutoPop<PopIslandUpgrade>().islandData = std::move(islandData);
}

void PopIslandUpgrade::setup() {
  // The popup holds the new island, so the reward is in the row before it: arriving on island 4
  // shows the reward of island 3.
  const cf_hmld_island* completed = DataManagerIsland::getIslandCfg(islandData->islandId - 1);
  tip->Text(fmt::format("Island: {}", islandData->islandId));
  reward->Text(fmt::format("x {}", completed ? completed->reward : 0));
  CloseOn(okBtn);
  SoundBase::Play(&SoundBase::winSound);
}

void PopIslandUpgrade::performClose() {
  // A raid that is under way keeps the page.
  if (GameIsland::ins && !IslandPanel::neighbor) GameIsland::ins->showIsland(IslandMode::Self);
  BasePop::performClose();
}

}  // namespace popcove
