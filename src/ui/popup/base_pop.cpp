/*
 * Takes a popup through its life. Enabling it adds the sound, backdrop and opening clip; its first
 * frame checks whether it may stay, then fills it in or closes it again. The ways of closing share
 * one flag, so whichever comes first wins and later ones do nothing. The base performClose
 * releases the board's controls, takes the popup off the manager's lists, tells listeners and
 * destroys it, and may then leave the level.
 */
#include "ui/popup/base_pop.h"

#include "core/media/sound_base.h"
#include "core/scenes/base_scene.h"
#include "core/scenes/global.h"
#include "core/scenes/global_master.h"
#include "core/util/tagged_log.h"
#include "data/records/db.h"
#include "engine/anim/clip_player.h"
#include "engine/base/log.h"
#include "engine/widgets/button.h"
#include "gameplay/board/board.h"
#include "gameplay/level/level_data.h"
#include "meta/shop/remove_ads_dialog.h"
#include "ui/popup/gui_manager.h"
#include "ui/popup/pop_mask.h"

namespace popcove {
namespace {

constexpr float kBackdropFadeTime = 0.2f;
constexpr double kRemoveAdsDelay = 1;

const char* Verdict(bool passed) { return passed ? "True" : "False"; }

}  // namespace

void BasePop::OnEnable() {
  SoundBase::Play(&SoundBase::openclose);
  if (addPopMask && !popMask) popMask = PopMask::create(Self());
  if (isOpenAnimation) addAnim("Menu-new");
}

void BasePop::Start() {
  // A popup closed before its first frame has already released the controls; going on would stop
  // them again with no close left to undo it.
  if (closed_) return;
  mainscript::StopControl = true;
  bool hasData = popJudge();
  bool inScene = BaseScene::IsScene(showScene);
  bool onPage = !BaseScene::IsScene(SceneTypes::main) || BaseLayer::IsLayer(showMainLayer);
  if (!hasData || !inScene || !onPage) {
    GGLog::ins().LogY(fmt::format("===>{} ForceClose,popJudge: {} IsScene:{} IsLayer: {}", Self().Name(),
                                  Verdict(hasData), Verdict(inScene), Verdict(onPage)));
    return ForceClose();
  }
  // OnEnable has already made the backdrop by now, so one that was switched off afterwards is
  // taken down here.
  if (!addPopMask && popMask) popMask->Self().Destroy();
  Track("PopUp_Open");
  setup();
}

void BasePop::close() {
  // The flag is set before the work starts, so a listener that calls close again during
  // performClose does not start it twice.
  if (!std::exchange(closed_, true)) performClose();
}

void BasePop::ForceClose() {
  if (closed_) return;
  haveCloseLogTrack = false;
  addPopMask = false;
  close();
}

void BasePop::performClose() {
  mainscript::StopControl = false;
  SoundBase::Play(&SoundBase::openclose);
  if (addPopMask && popMask) {
    // It outlives the popup, in the popup's place: behind whatever has been opened or queued since.
    popMask->Self().Parent(Self().Parent());
    popMask->Self().SiblingIndex(Self().SiblingIndex());
    popMask->close(kBackdropFadeTime);
  }
  // Leaves the lists before the event, so a listener that asks whether popups are open no longer
  // counts this one.
  GUIManager::removePop(*this);
  onCloseAction.Raise();
  Self().Destroy();
  if (isCloseToMainScene()) backMainScene();
  if (haveCloseLogTrack) Track("PopUp_Close");
}

void BasePop::OnClosed() {
  if (std::exchange(closed_, true)) return;
  Self().Destroy();
  onCloseAction.Raise();
}

void BasePop::CloseOn(const Ref<Button>& button) {
  if (button) button->onClick.Add({this, &BasePop::close});
}

void BasePop::addAnim(const std::string& name) {
  auto& anim = Self().GetOrAdd<ClipPlayer>();
  // Loads the clip only if the player does not have it yet; if loading fails, nothing plays.
  if (anim.Has(name) || anim.Load("Anim/" + name)) anim.Play(name);
}

void BasePop::backMainScene() {
  if (!mainscript::Instance) return;
  GlobalMaster::LogEventTrack("Level_Quit", {{"LevelId", mainscript::Instance->currentLevel},
                                             {"IsNew", GlobalMaster::IsNew()},
                                             {"ModeType", LevelData::ModeType},
                                             {"isBonusLevel", Global::gBonusLevelShapeId > 0}});
  // Cleared only after the report above, which reads it to tell a bonus level from a normal one.
  Global::gBonusLevelShapeId = 0;
  GUIManager::changeScene(SceneTypes::main);
}

// The wait runs on the global master, not on a popup, so it goes on after the popup that asked for
// it is destroyed.
void BasePop::ShowRemoveAdDialog() { GlobalMaster::instance->After(kRemoveAdsDelay, RemoveAdsDialog::QueueIfDue); }

void BasePop::Track(const std::string& event) const {
  GlobalMaster::LogEventTrack(event, {{"LevelId", DB::Other_->MaxLevel()},
                                      {"OpenType", isAutoPop ? "Auto" : " Manual"},
                                      {"OpenWay", BaseScene::SceneName()},
                                      {"PopUpType", Self().Name()},
                                      {"IsNew", GlobalMaster::IsNew()}});
}

}  // namespace popcove
