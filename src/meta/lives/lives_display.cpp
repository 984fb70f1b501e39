/*
 * Keeps two displays of the player's lives up to date. PhysicalShow redraws count, bar and wait
 * text together whenever the countdown text or the number of lives changes, while
 * EnergyInfiniteCom trades places with the normal time display and shows the seconds it hears from
 * the timer. Both subscribe in Start and then set the present state themselves.
 */
#include "meta/lives/lives_display.h"

#include "core/timing/time_cycle.h"
#include "data/records/db.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "meta/lives/energy_infinite_timer.h"
#include "meta/lives/physical_mgr.h"

namespace popcove {

// It follows the inventory rather than the lives manager, which knows nothing of lives that come as rewards.
void PhysicalShow::Start() {
  PhysicalMgr& lives = *PhysicalMgr::instance;
  // Brings the count up to date before the first drawing, in case this display starts before the
  // manager does.
  lives.InitPysical();
  lives.OnPhysicalTimeProgress.Add({this, [this](const std::string&) { Show(); }});
  DB::User_->onChangeItemAdd({this, &PhysicalShow::OnItemChange});
  Show();
}

void PhysicalShow::OnItemChange(MyItemType kind, int, int) {
  if (kind == MyItemType::Energy) Show();
}

void PhysicalShow::Show() {
  const int lives = PhysicalMgr::GetPhysical();
  // The cast keeps this from being a division of whole numbers: 3 lives of 5 fill 0.6.
  if (progressImage) progressImage->FillAmount(static_cast<float>(lives) / PhysicalMgr::maxPhysical);
  if (countText) countText->Text(std::to_string(lives));
  if (needTimeText) needTimeText->Text(PhysicalMgr::isFull() ? PhysicalMgr::kFull : PhysicalMgr::instance->TimeText());
}

void EnergyInfiniteCom::Start() {
  EnergyInfiniteTimer& timer = EnergyInfiniteTimer::ins();
  timer.OnStartChanged.Add({this, &EnergyInfiniteCom::Switch});
  timer.addListener({this, &EnergyInfiniteCom::ShowSeconds});
  Switch(DB::User_->IsEnergyInfinite());
}

void EnergyInfiniteCom::Switch(bool unlimited) {
  Active(unlimited);
  if (normalTimeObj) normalTimeObj->Active(!unlimited);
}

void EnergyInfiniteCom::ShowSeconds(int seconds) { timeTxt->Text(GTimeCycle::GetFormatTime(seconds, true)); }

}  // namespace popcove
