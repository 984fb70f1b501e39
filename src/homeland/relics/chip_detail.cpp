/*
 * Drives the popup for one relic. `show` keeps the shared record and its config, and `setup`
 * builds the picture and hands over to `setState`. From the record's flags, `setState` picks a
 * phase: bonus level unlocked, stars being charged, or pieces being collected. The phase sets the
 * lock, the bar and, through `SetAction`, what the one big button does. A charge changes the
 * record first, then flies a star to the lock and ends in `setState` again, so the page follows
 * the record into its next phase.
 */
#include "homeland/relics/chip_detail.h"

#include "core/media/sound_base.h"
#include "core/timing/timer.h"
#include "core/util/tween_bezier.h"
#include "data/records/db.h"
#include "data/records/old_data_manager.h"
#include "engine/anim/rig.h"
#include "engine/base/log.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/toggle.h"
#include "gameplay/level/open_level.h"
#include "homeland/relics/bonus_start_panel.h"
#include "homeland/relics/relic_rules.h"
#include "homeland/relics/relic_widgets.h"
#include "homeland/relics/reveal_popup.h"
#include "homeland/relics/speed_up_popup.h"
#include "map/levels/map_global.h"
#include "map/main_screen/bottom_bar.h"
#include "ui/guide/tutorial_relic.h"
#include "ui/panels/start_panel.h"
#include "ui/popup/gui_manager.h"

namespace popcove {
namespace {

constexpr float kStarFlightTime = 1;
constexpr float kPageTurnTime = 1;
constexpr float kFirstPhotoDelay = 0.5f;

// For what follows a popup that has closed itself. It is dropped when the player leaves the main screen first.
void AfterOnThisScreen(float seconds, void (*step)()) {
  // Bound to `_PopTrans` and not to the popup, since the callers close the popup before they ask
  // for the wait. For the same reason the step is a plain function that holds no popup.
  GTimer::ins().addDelay({GUIManager::_PopTrans, step}, seconds);
}

void OfferBestLevel() {
  // The panel starts the open level, which may be an old one that was played again.
  InitScript::SetOpenLevel(MapGlobal::BestLevel());
  GUIManager::addPop<StartPanel>().show(MapGlobal::BestLevel(), true);
}

void GrantFirstPhoto() {
  // Asked again although `firstPhotoCheck` has asked: another relic page may have started the same
  // wait in the meantime.
  if (DB::Ancient_->FirstPhoto()) return;
  DB::Ancient_->FirstPhoto(true);
  // This puts a photo into the record's cache and shows nothing by itself, so the reveal is asked
  // for after it.
  DataManagerAncient::rewardLevelCheck(true);
  ShowGetItemChip::tryShow();
}

}  // namespace

void AncientChips::show(const AncientData& acdata) {
  // A complete relic is drawn by `finishImg` alone, so its pieces are not gone through.
  if (!acdata.isChipFinish) ShowPieces(acdata);
  finishImg->Active(acdata.isChipFinish);
  if (Object* door = finishImg->FindChild("door")) door->Active(acdata.rewardLevelOpen);
}

void AncientChips::ShowPieces(const AncientData& acdata) {
  int showCount = 0;
  for (const Ref<Image>& chip : chips) {
    // The record's keys have an "s" in front: the object named "12" is looked up as "s12".
    const int* held = acdata.chips.Find("s" + chip->Self().Name());
    chip->Active(held != nullptr);
    if (!held) continue;
    ++showCount;
    Object* badge = chip->Self().FindChild("numbg");
    if (!badge) continue;
    // Badges start hidden, with their numbers already filled in; `setShowNum` later switches them
    // together.
    badge->Active(false);
    badge->FindChild("num")->Get<Label>()->Text(std::to_string(*held));
    numObjs.push_back(badge);
  }
  // Compares the pieces drawn with the different pieces held. With 4 held and objects for 3 of
  // them, the error is logged and the page still opens.
  if (showCount != acdata.DifferentChips())
    Log::Error("showCount: {} != acdata.chips.Count: {}", showCount, acdata.DifferentChips());
}

void AncientChips::setShowNum(bool isShow) {
  for (const Ref<Object>& badge : numObjs) badge->Active(isShow);
}

void AncientChipDetail::show(std::shared_ptr<AncientData> relic) {
  data = std::move(relic);
  // Null for an id without config. `popJudge` then answers false, and the other methods rely on
  // that when they use `cfg` unchecked.
  cfg = DataManagerAncient::getAncientCfg(data->id);
}

void AncientChipDetail::setup() {
  CloseOn(closeBtn);
  // Until the player has been to the relics, a first look at a relic ends with what relics are.
  closeBtn->onClick.Add([] {
    if (!OldDataManager::GetFirstEnterAncient()) {
      GUIManager::addPopByName<TutorialRelic>("Prefabs/Tutorial/TutorialPanel_Relic");
    }
  });
  // Each relic has its own picture prefab, chosen by id: relic 3 uses "Prefabs/AncientChips3". The
  // later uses of `ancientChips` allow for it being null.
  ancientChips = Instantiate<AncientChips>(Template(fmt::format("Prefabs/AncientChips{}", data->id)), content.Get());
  if (ancientChips) ancientChips->show(*data);
  nameTxt->Text(cfg->name);
  seeTg->onValueChanged.Add({this, &AncientChipDetail::OnSeeTg});
  setState();
}

void AncientChipDetail::OnSeeTg(bool isOn) {
  if (ancientChips) ancientChips->setShowNum(isOn);
}

// The unlock is tested before completeness, because a relic with both flags set would otherwise go
// on showing its charge. This runs when the page opens and again after each charge animation, and
// reports the step each time.
void AncientChipDetail::setState() {
  seeTg->Active(false);
  if (data->rewardLevelUnlock) {
    ShowUnlocked();
    // A finished relic reports the configured number of pieces, not a count of those held.
    ReportRelicPopup(data->id, "Bonus", cfg->chipCount);
  } else if (data->isChipFinish) {
    ShowCharging();
    ReportRelicPopup(data->id, "Star", cfg->chipCount);
  } else {
    ShowCollecting();
    ReportRelicPopup(data->id, "Pieces", data->DifferentChips());
  }
}

void AncientChipDetail::ShowUnlocked() {
  lockAnim->Active(false);
  lockIcon->Active(false);
  pro->Active(false);
  // The unlock can happen while the page is open, so the picture is drawn again to bring its
  // finished image and door up to date.
  if (ancientChips) ancientChips->show(*data);
  SetAction("Bonus Level", {this, &AncientChipDetail::OpenBonusLevel});
  // Comes last because it may close this popup again.
  firstPhotoCheck();
}

void AncientChipDetail::ShowCharging() {
  lockAnim->Active(true);
  // Only the piece icon goes. The star icon stays, as the flying star starts from its position.
  chipIcon->Active(false);
  ShowRelicProgress(*pro, *proNum, data->star, cfg->star);
  SetAction("Charge", {this, &AncientChipDetail::Charge});
}

void AncientChipDetail::ShowCollecting() {
  lockAnim->Active(false);
  starIcon->Active(false);
  lockIcon->Active(false);
  ShowRelicProgress(*pro, *proNum, data->DifferentChips(), cfg->chipCount);
  SetAction("Get more", {this, &AncientChipDetail::GetMore});
}

void AncientChipDetail::SetAction(std::string label, Action action) {
  chargeTxt->Text(std::move(label));
  // `setState` comes through here after each charge. Without the clearing, actions would pile up
  // and one tap would run several.
  chargeBtn->onClick.Clear();
  chargeBtn->onClick.Add(std::move(action));
}

void AncientChipDetail::GetMore() {
  close();
  // A player who has never been led into the relics first learns what they are; the picture then leads to a level.
  if (!OldDataManager::GetFirstEnterAncient()) {
    GUIManager::addPopByName<TutorialRelic>("Prefabs/Tutorial/TutorialPanel_Relic");
    return;
  }
  if (MainSceneBottom::ins) MainSceneBottom::ins->homeButton->OnBottomButtonClick();
  // The wait gives the bottom bar time to turn to the home page before the start panel opens
  // there.
  AfterOnThisScreen(kPageTurnTime, OfferBestLevel);
}

void AncientChipDetail::Charge() {
  chargeBtn->onClick.Clear();
  if (DB::User_->getItem(MyItemType::Star) <= 0) return;
  // `addStar` runs before the flight begins, so the record is already ahead of the screen while
  // the star is in the air. Its answer, whether this star unlocks the bonus level, only chooses
  // the ending of the animation.
  StartRoutine(FlyStarToLock(DB::Ancient_->addStar(data->id)));
  LogRelic_Build::log(data->id, LogRelic_Build::OperationType::Collect, LogRelic_Build::RelicRes::Star);
}

// During the flight the button has no action, since `Charge` has cleared it; `setState` puts one
// back when the lock's animation is over.
Routine AncientChipDetail::FlyStarToLock(bool unlocks) {
  const Ref<Object> star = Instantiate(starFly, starIcon->Position(), starPos1->Parent());
  SoundBase::Play(&SoundBase::swish, 0);
  const Tween flight =
      TweenBezierExtend::DOBezier(*star, kStarFlightTime, star->Position(), starPos1->Position(), starPos2->Position());
  // The easing starts slowly and speeds up: after half the second the star is a quarter of the way
  // along its curve's parameter.
  co_await flight.Ease(Ease::InQuad);
  star->Destroy();
  // The bar moves on landing and not on the tap, so that the star seems to fill it.
  ShowRelicProgress(*pro, *proNum, data->star, cfg->star);

  // Left to the end of the lock's animation: for an unlocked relic `setState` hides `lockAnim`,
  // which would cut "destroy" short.
  const Action redraw{this, &AncientChipDetail::setState};
  if (unlocks) {
    SoundBase::Play(&SoundBase::openbox);
    lockAnim->Play("destroy", redraw);
    // Off and on again, so that the effect starts afresh even if it was already active.
    lockDesEff->Active(false);
    lockDesEff->Active(true);
  } else {
    SoundBase::Play(&SoundBase::getStar);
    lockAnim->Play("hit");
    // Queued behind "hit", with the redraw attached to this second animation so that both can be
    // seen.
    lockAnim->Queue("star", redraw);
  }
}

void AncientChipDetail::OpenBonusLevel() {
  close();
  // Unlocked and open are separate: an unlocked level that is still cooling down leads to the
  // speed-up popup instead.
  if (data->rewardLevelOpen) {
    GUIManager::addPop<StartPanelRewardLevel>().show(data->id, LogRelic_Build::RelicRes::No);
  } else {
    GUIManager::addPop<PopAncientSpeedUp>().show(data);
  }
}

// Until the first photo has been granted, the page of an unlocked relic closes itself, and the
// photo follows half a second later.
void AncientChipDetail::firstPhotoCheck() {
  if (DB::Ancient_->FirstPhoto()) return;
  close();
  AfterOnThisScreen(kFirstPhotoDelay, GrantFirstPhoto);
}

}  // namespace popcove
