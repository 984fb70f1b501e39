/*
 * Shows one island and keeps it in step with its records. create() picks the prefab by the
 * island's number and hands over the records, from which Start() places the buildings, the holes
 * of a steal and the buttons for buying. After that, coin changes bring the offers up to date, and
 * building changes also refresh or add a widget. A raid that finds nothing to hit or dig is given
 * up at once.
 */
#include "homeland/island/island_view.h"

#include "core/util/tagged_log.h"
#include "engine/draw/label.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "homeland/island/building_hole.h"
#include "homeland/island/building_widget.h"
#include "homeland/island/island_popups.h"
#include "homeland/island/island_rules.h"
#include "homeland/island/raid_visit.h"

namespace popcove {

Island* Island::create(Object& pa, std::shared_ptr<Homeland::UserData> userData, std::shared_ptr<IslandData> islandData,
                       IslandMode _mode) {
  auto* island = Instantiate<Island>(Template(fmt::format("Prefabs/Island{}", islandData->islandId)), &pa);
  if (!island) return nullptr;
  island->userData = std::move(userData);
  island->islandData = std::move(islandData);
  island->mode = _mode;
  return island;
}

void Island::Start() {
  posTrans = Self().FindChild("pos");
  stealPosTrans = Self().FindChild("stealPos");
  for (const IslandBuildingData& info : islandData->buildingDatas)
    createOneBuilding(info, IslandBuildingAnimState::Normal);

  stealPosTrans->Active(mode == IslandMode::Steal);
  if (mode != IslandMode::Self) {
    // HasTarget() looks at the widgets, so this has to come after the loop that creates them.
    const bool canRaid = mode == IslandMode::Steal ? addBuildHole() : HasTarget();
    if (!canRaid) GDataIslandAttack::ins().GiveUp();
  }

  islandData->onChangeBuildingInfo.Add({this, &Island::onChangeBuildingInfo});
  // Gold can be bought, won and stolen while the island is on screen.
  userData->onChangeItem.Add({this, [this](ItemType, int, int, bool) { setPosButtons(); }});
  setPosButtons();
}

// A row with pos 3 belongs at the child "p3". Null when the prefab has no such place.
Object* Island::FindPlace(const cf_island_building& cfg) const {
  return posTrans->FindChild(fmt::format("p{}", cfg.pos));
}

IslandBuilding* Island::createOneBuilding(const IslandBuildingData& info, IslandBuildingAnimState animState) {
  const cf_island_building* cfg = DataManagerIsland::getBuildingCfg(islandData->islandId, info.id);
  Object* place = cfg ? FindPlace(*cfg) : nullptr;
  if (!place) return nullptr;
  if (Object* plot = place->FindChild("plot")) plot->Active(false);
  IslandBuilding* widget =
      IslandBuilding::create(*place->FindChild("building"), userData, islandData, info, *cfg, mode, true, animState);
  // Kept by building, so that a later change refreshes this widget instead of putting a second one
  // on the plot.
  if (widget) buildings[info.id] = widget;
  return widget;
}

bool Island::HasTarget() const {
  return std::ranges::any_of(islandData->buildingDatas, [this](const IslandBuildingData& building) {
    // Both are needed: a building whose widget could not be created may be open to damage, but
    // there is nothing on screen to hit.
    return buildings.Contains(building.id) && islandData->CanBeDamaged(building);
  });
}

bool Island::addBuildHole() {
  std::vector<Object*> children = stealPosTrans->Children();
  const int count = stealPosTrans->ChildCount();
  // Each of the four rewards takes the next place in the list, so with fewer places the iterator
  // would run past its end.
  if (count < DataManagerIsland::kHoleCount) {
    GGLog::ins().LogError(fmt::format("hole count not enough: {}", count));
    return false;
  }
  // Swaps each place with a random one, so that the position does not give away the large share.
  // With more than four places, the ones left without a hole vary too.
  for (Object*& position : children) std::swap(position, children[DataManagerIsland::Range(0, count)]);
  auto position = children.begin();
  for (const IslandItems& items : DataManagerIsland::getBuildHoleReward(userData->getItem(ItemType::Coin)))
    IslandBuildingHole::create(**position++, userData, items);
  return true;
}

void Island::setPosButtons() {
  const DataManagerIsland::Buildings* rows = DataManagerIsland::getIslandBuildings(islandData->islandId);
  if (!rows) return;
  // Goes through the table rows and not the standing buildings, because an empty plot needs its
  // build button as well.
  for (const auto& [buildingId, cfg] : *rows) {
    if (Object* place = FindPlace(cfg)) {
      ShowOffer(*place, cfg);
    } else {
      GGLog::ins().LogError(fmt::format("no pos transform in buildId:{}", buildingId));
    }
  }
}

void Island::ShowOffer(Object& place, const cf_island_building& cfg) {
  using enum BuildingOffer::Kind;
  // In a raid the offer stays empty, which hides both buttons on every plot.
  const BuildingOffer offer =
      mode == IslandMode::Self ? DataManagerIsland::OfferFor(*islandData, cfg) : BuildingOffer();
  Object& build = *place.FindChild("buildBtn");
  Object& repair = *place.FindChild("repairBtn");
  build.Active(offer.kind == Build || offer.kind == Upgrade);
  repair.Active(offer.kind == Repair);
  if (offer.kind == None) return;

  Button& button = *(offer.kind == Repair ? repair : build).Get<Button>();
  button.Self().GetInChildren<Label>()->Text(std::to_string(offer.price));
  button.Interactable(offer.IsOpenTo(*userData));
  // This runs again at every coin or building change. Without clearing, one click would open the
  // popup once for each earlier run.
  button.onClick.Clear();
  // The row is captured by value, so the click does not depend on the reference passed in.
  button.onClick.Add({this, [this, cfg] { IslandBuildingUpgrade::show(islandData, cfg); }});
}

void Island::onChangeBuildingInfo(int buildingId, IslandBuildingData info, IslandBuildingAnimState animState) {
  setPosButtons();
  // A building just bought on an empty plot has no widget yet, so it gets one that starts with the
  // given animation.
  if (Ref<IslandBuilding> widget = buildings.Get(buildingId)) {
    widget->refresh(info, animState);
  } else {
    createOneBuilding(info, animState);
  }
}

}  // namespace popcove
