/*
 * Shows a relic on the map in step with its record. `LoadBuildingImg` ties the building once to
 * its record, config, buttons, event and timer; `refresh` then derives from the record's flags
 * what is visible. Before the unlock that is the ruin, the lock and the plate with pieces or
 * stars; afterwards `AnicentRewardLevel` takes over and follows the cool-down by itself. Taps on
 * the building or its plates open the same relic popup, which works on the same shared record.
 */
#include "homeland/relics/relic_building.h"

#include "core/events/event_bus.h"
#include "core/media/sound_base.h"
#include "core/timing/time_cycle.h"
#include "data/records/db.h"
#include "engine/anim/rig.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/progress_bar.h"
#include "homeland/relics/chip_detail.h"
#include "homeland/relics/relic_rules.h"
#include "homeland/relics/relic_widgets.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr float kNameMargin = 60;

void PutAt(Object& object, Object& place) {
  object.Parent(&place);
  // Position and scale are relative to the parent, so they are reset after the move to the new
  // one.
  object.LocalPosition({});
  object.LocalScale(1);
}

}  // namespace

// Both buttons lead to the relic popup, which itself tells an open level from a cooling one.
// `refreshRewardLevel` leaves one of them usable at a time.
void AnicentRewardLevel::Start() {
  rewardLevelbtn->onClick.Add({this, &AnicentRewardLevel::startRewardLevel});
  speedbtn->onClick.Add({this, &AnicentRewardLevel::startRewardLevel});
}

void AnicentRewardLevel::init(int buildingId) {
  data = DB::Ancient_->getAncientData(buildingId);
  data->getCDTimer().addListener({this, &AnicentRewardLevel::rewardLevelTimer});
}

void AnicentRewardLevel::refreshRewardLevel() {
  const bool isOpen = data->rewardLevelOpen;
  // During the cool-down the plate shows on the map but not where `isMap` is false; once the level
  // is open it shows in both.
  Active(data->rewardLevelUnlock && (isOpen || isMap));
  rewardLevelbtn->Interactable(isOpen);
  speedbtn->Active(!isOpen);
  if (isOpen) rewardLevelTimeTxt->Text("Ready");
}

void AnicentRewardLevel::rewardLevelTimer(int seconds) {
  // Written before the refresh, which replaces the time with "Ready" when the level is open. The
  // other way round, the time would cover "Ready".
  rewardLevelTimeTxt->Text(GTimeCycle::GetFormatTime(seconds, true));
  refreshRewardLevel();
}

void AnicentRewardLevel::startRewardLevel() {
  GUIManager::addPop<AncientChipDetail>({this, &AnicentRewardLevel::refreshRewardLevel}).show(data);
}

void AnicentBuilding::setPos(Object& bottom, Object& topPos) {
  PutAt(Self(), bottom);
  PutAt(*top, topPos);
}

// Meant to be called once per building, since each call adds further handlers to the buttons, the
// event and the timer.
void AnicentBuilding::LoadBuildingImg(int buildingId, Rig& ruin, std::string restoring) {
  anim = ruin;
  // So that it gives to the finger with the building.
  PutAt(ruin.Self(), icon->Self());
  animNames = std::move(restoring);
  data = DB::Ancient_->getAncientData(buildingId);
  cfg = DataManagerAncient::getAncientCfg(buildingId);
  // Without config nothing gets connected, because `ShowProgress` uses `cfg` unchecked.
  if (!cfg) return;

  selfBtn->onClick.Add({this, &AnicentBuilding::OnTap});
  chipBtn->onClick.Add({this, &AnicentBuilding::chipBtnClick});
  EEvent::Register(EEventName::AncientChipRed, {this, [this](EEvent::Param) { OnRelicChanged(); }});
  data->getCDTimer().addListener({this, [this](int) { ancientRedPointCheck(); }});
  refresh();
  // Comes after `refresh`, which keeps the ruin visible as long as this flag is set.
  // `newBuildingOpen` clears the flag, so in the opposite order the ruin would be hidden before
  // its animation.
  if (data->isChipFinishNew) newBuildingOpen();
}

void AnicentBuilding::newBuildingOpen() {
  // Cleared at the start, so the next change or visit doesn't play the restoring again.
  DB::Ancient_->setIsChipFinishNewFalse(*data);
  anim->onEvent.Add([](const std::string&) { SoundBase::Play(&SoundBase::openbox); });
  anim->Play(animNames);
}

// Pieces are revealed over the relic page too, which is where their reveal is asked for when it opens.
void AnicentBuilding::OnRelicChanged() {
  ancientRedPointCheck();
  // A bonus level's plate follows its own countdown.
  if (data->rewardLevelUnlock) return;
  refresh();
  if (data->isChipFinishNew) newBuildingOpen();
}

void AnicentBuilding::ancientRedPointCheck() {
  chipRedIcon->Active(Ancient::hasRedChip(*data));
  rewardRedIcon->Active(data->rewardLevelOpen);
}

// With some pieces found, the ruin and the plate show. With the relic complete, the lock joins the
// plate and the ruin goes. Once unlocked, only the bonus level's plate is left of these.
void AnicentBuilding::refresh() {
  const bool isUnlocked = data->rewardLevelUnlock;
  icon->Picture(RelicIcon(data->id));
  // A relic completed just now keeps its ruin, which is still needed for the restoring animation.
  anim->Active(!isUnlocked && (!data->isChipFinish || data->isChipFinishNew));
  lockObj->Active(!isUnlocked && data->isChipFinish);
  chipBtn->Active(!isUnlocked && (data->isChipFinish || !data->chips.empty()));
  rewardLevel->Active(isUnlocked);
  if (isUnlocked) {
    // `init` adds a timer listener on each call. `OnRelicChanged` stops before `refresh` for an
    // unlocked relic, which keeps its events from adding more.
    rewardLevel->init(data->id);
  } else {
    ShowProgress();
  }
}

void AnicentBuilding::ShowProgress() {
  nameTxt->Text(cfg->name);
  Object& plate = chipBtn->Self();
  // The plate grows for a long name and doesn't shrink: a name 300 wide asks for 360, while one
  // 100 wide leaves a plate of 250 as it is.
  plate.Size({std::max(plate.Size().x, nameTxt->PreferredWidth() + kNameMargin), plate.Size().y});

  chipProIcon->Active(!data->isChipFinish);
  starProIcon->Active(data->isChipFinish);
  if (data->isChipFinish) {
    ShowRelicProgress(*chipPro, *chipCount, data->star, cfg->star);
  } else {
    ShowRelicProgress(*chipPro, *chipCount, data->DifferentChips(), cfg->chipCount);
  }
}

// The building stands in for whichever plate it has. One of which nothing has been found has none.
void AnicentBuilding::OnTap() {
  if (data->rewardLevelUnlock) {
    rewardLevel->startRewardLevel();
  } else if (chipBtn->Active()) {
    chipBtnClick();
  }
}

void AnicentBuilding::chipBtnClick() {
  GUIManager::addPop<AncientChipDetail>({this, &AnicentBuilding::refresh}).show(data);
  DB::Ancient_->removeRed(*data, true);
}

}  // namespace popcove
