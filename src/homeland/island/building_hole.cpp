#include "homeland/island/building_hole.h"

#include "core/media/sound_base.h"
#include "core/timing/timer.h"
#include "engine/widgets/button.h"
#include "homeland/island/raid_visit.h"

namespace popcove {
namespace {

constexpr float kDigTime = 1;
constexpr float kEndAfterDig = 2;

}  // namespace

IslandBuildingHole* IslandBuildingHole::create(Object& pa, std::shared_ptr<Homeland::UserData> userdata,
                                               IslandItems items) {
  auto* hole = Instantiate<IslandBuildingHole>(Template("Prefabs/IslandBuildingHole"), &pa);
  if (!hole) return nullptr;
  hole->userdata = std::move(userdata);
  hole->items = std::move(items);
  hole->findBtn->onClick.Add({hole, &IslandBuildingHole::findBtnClick});
  return hole;
}

void IslandBuildingHole::findBtnClick() {
  GDataIslandAttack& visit = GDataIslandAttack::ins();
  // The fourth hole stays up until the visit ends, and tapping it is no error.
  if (!visit.HasTries() || !visit.attackOrSteal()) return;
  // The hole is chosen, and what it holds won, now; digging it up only shows it.
  visit.Win(items);
  findBtn->Interactable(false);
  tagObj->Active(false);
  findingObj->Active(true);
  SoundBase::Play(&SoundBase::leaf);
  GTimer::ins().addDelay({this, &IslandBuildingHole::gotItem}, kDigTime, &Self());
  visit.checkAttackEnd(kEndAfterDig);
}

void IslandBuildingHole::gotItem() {
  for (auto [kind, amount] : items) {
    userdata->changeItem(kind, -amount, true);
    GDataIslandAttack::ins().changeItem(kind, amount);
  }
  const bool isLucky = items.Get(ItemType::Coin) > 0;
  SoundBase::Play(isLucky ? &SoundBase::goldMore : &SoundBase::hit);
  Instantiate(isLucky ? treasure : emptyPit, Self().Parent());
  close();
}

}  // namespace popcove
