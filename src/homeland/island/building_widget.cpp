/*
 * Shows one building and carries out the player's attack on it. Start passes what create stored to
 * refresh, which redraws through setInfo, either at once or, for an upgrade, when the work time is
 * over. An attack does not redraw here: it changes the shared islandData, which raises
 * onChangeBuildingInfo, and this widget's own copy of the data changes only through refresh.
 */
#include "homeland/island/building_widget.h"

#include "core/media/sound_base.h"
#include "core/timing/timer.h"
#include "core/util/tagged_log.h"
#include "engine/anim/clip_player.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "homeland/config/f_res_manager.h"
#include "homeland/island/island_rules.h"
#include "homeland/island/island_store.h"
#include "homeland/island/raid_visit.h"

namespace popcove {
namespace {

constexpr float kWorkTime = 1.5f;
constexpr float kCompletionCheckDelay = 3;
constexpr float kEndAfterHit = 1.5f;
constexpr float kPreviewScale = 0.5f;
constexpr int kBombSound = 1;

}  // namespace

IslandBuilding* IslandBuilding::create(Object& pa, std::shared_ptr<Homeland::UserData> userData,
                                       std::shared_ptr<IslandData> islandData, const IslandBuildingData& data,
                                       const cf_island_building& cfg, IslandMode mode, bool isIslandBuilding,
                                       IslandBuildingAnimState animState) {
  auto* widget = Instantiate<IslandBuilding>(Template("Prefabs/IslandBuilding"), &pa);
  if (!widget) return nullptr;
  widget->userData = std::move(userData);
  widget->islandData = std::move(islandData);
  widget->data = data;
  widget->cfg = cfg;
  widget->mode = mode;
  widget->Self().LocalScale(isIslandBuilding ? 1 : kPreviewScale);
  widget->animState = animState;
  widget->attackBtn->onClick.Add({widget, &IslandBuilding::attackBtnClick});
  return widget;
}

void IslandBuilding::refresh(const IslandBuildingData& info, IslandBuildingAnimState state) {
  data = info;
  animState = state;
  // Only an upgrade is delayed. The old model stays in place under the dust until FinishWork,
  // while the damage text and the attack button are hidden until setInfo decides on them again.
  if (animState != IslandBuildingAnimState::Upgrade) return setInfo();

  buildingObj->Active(true);
  damageLevelTxt->Active(false);
  attackBtn->Active(false);
  SoundBase::Play(&SoundBase::kreakWheel);
  GTimer::ins().addDelay({this, &IslandBuilding::FinishWork}, kWorkTime, &Self());
  // Due 1.5 s after FinishWork. It uses only DBIsland and nothing of this widget.
  GTimer::ins().addDelayForceExecute([] { DBIsland::ins().islandCheckUpgrade(); }, kCompletionCheckDelay);
}

void IslandBuilding::FinishWork() {
  // Must come first, because it replaces model_ and the tween below has to act on the new model.
  setInfo();
  SoundBase::Play(&SoundBase::getStar);
  Instantiate(finishedEffect, &Self());
  if (model_) Tweens::Scale(*model_, {1.15f, 0.6f}, 0.45f).Ease(Ease::OutBack).From();
}

void IslandBuilding::setInfo() {
  buildingObj->Active(false);
  ReplaceModel();
  levelTxt->Text(fmt::format("+{}", data.level));
  damageLevelTxt->Active(data.IsDamaged());
  damageLevelTxt->Text(fmt::format("-{}", data.levelDamage));
  // All three must hold: a raid of the attacking kind, no attack through this widget yet, and room
  // for more damage.
  attackBtn->Active(mode == IslandMode::Attack && !isAttacked && islandData->CanBeDamaged(data));
}

void IslandBuilding::ReplaceModel() {
  // The old model goes even if the new one cannot be loaded. model_ is then null, which is why its
  // users test it.
  if (model_) model_->Destroy();
  model_ = FResManager::ins().LoadBuilding(islandData->islandId, cfg.buildingId, data.level, &Self());
  if (!model_) return;
  model_->MoveToFirst();
  if (auto* damage = model_->Get<BuildingDamage>(); damage && data.IsDamaged()) damage->Show(data.levelDamage);
}

void IslandBuilding::attackBtnClick() {
  GDataIslandAttack& visit = GDataIslandAttack::ins();
  // The other targets stay up until the visit ends, and tapping one is no error.
  if (!visit.HasTries() || !visit.attackOrSteal()) return;
  // Set before the damage is applied: that raises an event, and a setInfo that follows from it
  // reads this flag to keep the button hidden.
  isAttacked = true;

  // One call both tests for a shield and spends it. With 1 shield the count drops to 0 and the
  // attack is blocked; with 0 the change is refused and the attack hits.
  const bool isBlocked = userData->changeItem(ItemType::Shield, -1, true);
  if (isBlocked) {
    GGLog::ins().LogY("攻击被盾牌挡了");
    SoundBase::Play(&SoundBase::hit);
  } else {
    islandData->setBuildingDataState(data.id, IslandBuildingState::Damage, data.levelDamage + 1);
    SoundBase::Play(&SoundBase::itemboom, kBombSound);
    if (model_) Tweens::PunchRotation(*model_, 7, 0.6f);
  }
  Instantiate(isBlocked ? blockedEffect : hitEffect, &Self());
  const int won = DataManagerIsland::getAttackReward(islandData->islandId, isBlocked);
  visit.Win({{ItemType::Coin, won}});
  visit.changeItem(ItemType::Coin, won);
  visit.checkAttackEnd(kEndAfterHit);
}

void BuildingDamage::Show(int levelDamage) {
  constexpr float kTiltPerLevel = -3;
  constexpr Color kSoot[] = {Color::Hex(0xd8ccc4), Color::Hex(0xa89a96)};
  // The shown level is capped by the layers and by the soot colours. Damage level 3 on a model
  // with 4 layers gives 2: layers 0 and 1 appear, the tilt is -6 and the second colour is used.
  // Level 0, or a model without layers, changes nothing. Layers are only ever switched on here, so
  // a lower level needs a fresh model, as ReplaceModel provides.
  const int shown = std::min<int>({levelDamage, static_cast<int>(layers.size()), std::ssize(kSoot)});
  if (shown < 1) return;
  for (int i = 0; i < shown; ++i) layers[i]->Active(true);
  body->LocalRotation(kTiltPerLevel * shown);
  for (Image* part : body->GetAllInChildren<Image>()) part->Tint(kSoot[shown - 1]);
  for (ClipPlayer* motion : body->GetAllInChildren<ClipPlayer>()) motion->Enabled(false);
}

}  // namespace popcove
