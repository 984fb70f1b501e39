/*
 * The map and relic pages set up their content when they start, and announce the relic event so
 * that the bottom bar checks its red dot again.
 */
#include "map/main_screen/pages.h"

#include "core/events/event_bus.h"
#include "homeland/relics/relic_map.h"
#include "homeland/relics/reveal_popup.h"

namespace popcove {

void MainSceneMapLayer::Start() {
  EEvent::Execute(EEventName::AncientChipRed);
  Show();
}

void MainSceneMapLayer::Show() {
  // The old map goes first, so a repeated call leaves a single one.
  if (mapObj) mapObj->Destroy();
  mapObj = Instantiate(mapScrollPre, &Self());
  if (!mapObj) return;
  mapObj->Name("Scroll View");
  mapObj->MoveToFirst();
  mapObj->Active(true);
}

void MainSceneAncientLayer::Start() {
  EEvent::Execute(EEventName::AncientChipRed);
  ShowGetItemChip::tryShow();
  AncientMap::create(Self());
}

}  // namespace popcove
