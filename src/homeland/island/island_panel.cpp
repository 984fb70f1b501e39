/*
 * Puts an island on screen with counts and buttons around it. The static show() hands a new panel
 * its mode and records, which Start() needs before it can wire events, set up either the owner's
 * buttons or a raid, and build the island last. A raid runs through the shared GDataIslandAttack:
 * its coin changes come back as winnings, and its end leaves for the slot machine.
 */
#include "homeland/island/island_panel.h"

#include <fmt/core.h>

#include "engine/draw/label.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "homeland/island/defence_log.h"
#include "homeland/island/game_island.h"
#include "homeland/island/island_view.h"
#include "homeland/island/offline_defence.h"
#include "homeland/island/raid_visit.h"

namespace popcove {
namespace {

constexpr int kAttackTries = 1;
constexpr int kStealTries = 3;

}  // namespace

void IslandPanel::show(Object& _pa, IslandMode mode, std::shared_ptr<Homeland::UserData> userData,
                       std::shared_ptr<IslandData> islandData) {
  // A reference to the static slot, so that the assignment below registers the new panel. Attack
  // and steal share the neighbour's slot, so a new raid replaces the one on screen.
  Ref<IslandPanel>& open = mode == IslandMode::Self ? self : neighbor;
  if (open) open->Self().Destroy();
  // Its first use plays the raids of the time away, which the island has to show.
  GDataIslandDefense::ins();

  open = Instantiate<IslandPanel>(Template("Prefabs/IslandPanel"), &_pa);
  if (!open) return;
  open->mode = mode;
  open->userData = std::move(userData);
  open->islandData = std::move(islandData);
}

void IslandPanel::Start() {
  ShowCounts();
  userData->onChangeItem.Add({this, &IslandPanel::onChangeItem});
  const bool isOwn = mode == IslandMode::Self;
  selfInfo->Active(isOwn);
  neighborInfo->Active(!isOwn);
  if (isOwn) {
    setSelfInfo();
  } else {
    // The visit has to be reset first: setNeighborInfo() reads its winnings, and refreshIsland()
    // may give it up.
    StartVisit();
    setNeighborInfo();
  }
  refreshIsland();
}

void IslandPanel::Update() { unreadMark->Active(GDataIslandDefense::ins().HasUnread()); }

void IslandPanel::StartVisit() {
  GDataIslandAttack& visit = GDataIslandAttack::ins();
  visit.reset(mode, mode == IslandMode::Attack ? kAttackTries : kStealTries);
  visit.onChangeItem.Add({this, &IslandPanel::onAttackChangeItem});
  visit.onAttackStealEnd.Add({this, &IslandPanel::onAttackStealEnd});
}

void IslandPanel::setSelfInfo() {
  selfInfo->FindChild("logBtn")->Get<Button>()->onClick.Add({this, &IslandPanel::logBtnClick});
  selfInfo->FindChild("slotBtn")->Get<Button>()->onClick.Add({this, &IslandPanel::slotBtnClick});
}

void IslandPanel::setNeighborInfo() {
  neighborName->Text(userData->name);
  // The hint is found by the mode's name, so the child in the prefab has to be called exactly
  // that.
  neighborInfo->FindChild(NameOf(mode))->Active(true);
  ShowWinnings(GDataIslandAttack::ins().getItem(ItemType::Coin));
}

void IslandPanel::refreshIsland() {
  if (island) island->Self().Destroy();
  islandTxt->Text(fmt::format("Island: {}", islandData->islandId));
  modeTxt->Text(NameOf(mode));
  island = Island::create(*islandContent, userData, islandData, mode);
  // Without an island there is nothing to raid, so the visit is ended instead of waiting for a
  // try.
  if (!island && mode != IslandMode::Self) GDataIslandAttack::ins().GiveUp();
}

void IslandPanel::ShowCounts() {
  coinTxt->Text(fmt::format("Coin:{}", userData->getItem(ItemType::Coin)));
  shieldTxt->Text(fmt::format("Shield:{}", userData->getItem(ItemType::Shield)));
}

void IslandPanel::ShowWinnings(int coins) { attackCoinGotTxt->Text(fmt::format("Got coin:{}", coins)); }

void IslandPanel::onAttackChangeItem(ItemType tp, int value, int) {
  if (tp != ItemType::Coin) return;
  ShowWinnings(value);
  // Finishes a punch that is still running, so that the next one does not start from a half-scaled
  // label.
  Tweens::Complete(attackCoinGotTxt->Self());
  Tweens::Punch(attackCoinGotTxt->Self(), {0.25f, 0.25f}, 0.4f, 5);
}

// The winnings have been paid try by try.
void IslandPanel::onAttackStealEnd() { slotBtnClick(); }

void IslandPanel::slotBtnClick() {
  if (GameIsland::ins) GameIsland::ins->LeaveForSlotMachine();
}

void IslandPanel::logBtnClick() { IslandAttackLog::show(); }

}  // namespace popcove
