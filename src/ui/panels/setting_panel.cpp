#include "ui/panels/setting_panel.h"

#include "core/media/music_base.h"
#include "core/media/sound_base.h"
#include "core/scenes/base_scene.h"
#include "core/scenes/global.h"
#include "engine/draw/canvas.h"
#include "engine/draw/label.h"
#include "engine/ports/browser.h"
#include "engine/ports/settings.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "gameplay/board/game_event.h"
#include "meta/ads/ad_manager.h"
#include "ui/avatar/avatar.h"
#include "ui/avatar/editor_user_name.h"
#include "ui/panels/quit_panel.h"
#include "ui/popup/gui_manager.h"
#include "ui/popup/message_panel.h"
#include "ui/popup/pop_mask.h"
#include "ui/tween/move_actions.h"

namespace popcove {
namespace {

constexpr float kSlideTime = 0.3f;

template <class Player>
void WireSwitch(Object& pair, Player& player, bool Player::*isOn, void (Player::*flip)()) {
  auto showState = [&pair, &player, isOn] {
    pair.FindChild("on")->Active(player.*isOn);
    pair.FindChild("off")->Active(!(player.*isOn));
  };
  Action onTap{&player, [&player, flip, showState] {
                 (player.*flip)();
                 showState();
               }};
  for (const char* name : {"on", "off"}) pair.FindChild(name)->Get<Button>()->onClick.Add(onTap);
  showState();
}

void WireSwitches(Object& layout) {
  WireSwitch(*layout.FindChild("Sound"), *SoundBase::Instance, &SoundBase::soundOn, &SoundBase::setSoundSwitch);
  WireSwitch(*layout.FindChild("Music"), *MusicBase::instance, &MusicBase::musicOn, &MusicBase::setMusicSwitch);
}

void OpenWebPage(const char* page) {
  const std::string& host = Port<Settings>().webHost;
  if (!host.empty() && Port<Browser>().Open(host + page)) return;
  GUIManager::addPop<PopCommon>().show("This page is not available right now.");
}

void EndBonusLevel(bool yes) {
  if (yes) GameEvent::GameStatus(GameState::WinProccess);
}

}  // namespace

void SettingPanel::show(SceneTypes scene) {
  bool inLevel = scene == SceneTypes::game;
  mainContent->Active(!inLevel);
  gameContent->Active(inLevel);
  WireSwitches(inLevel ? *gameContent : *mainContent);
  if (inLevel) {
    title->Text("Paused");
    closeButton->onClick.Add({this, &SettingPanel::Resume});
    resumeButton->onClick.Add({this, &SettingPanel::Resume});
    homeButton->onClick.Add({this, &SettingPanel::GoHome});
  } else {
    ShowUserName();
    closeButton->onClick.Add({this, &SettingPanel::SlideOut});
  }
}

void SettingPanel::ShowUserName() { Avatar::ShowName(*userName); }

void SettingPanel::ClickEditorUserName() { GUIManager::addPop<EditorUserName>({this, &SettingPanel::ShowUserName}); }

void SettingPanel::ShowPrivacy() { OpenWebPage("/pp.html"); }
void SettingPanel::ShowTermsOfUse() { OpenWebPage("/eula.html"); }

void SettingPanel::Resume() {
  AdManager::instance->ShowInterstitial(nullptr, "Settings");
  if (GameEvent::GameStatus() == GameState::Pause) GameEvent::GameStatus(GameState::WaitAfterClose);
  SlideOut();
}

void SettingPanel::SlideOut() {
  if (popMask) popMask->close(kSlideTime);
  addPopMask = false;
  Object& body = *Self().FindChild("Image");
  body.GetOrAdd<CanvasGroup>().Interactable(false);
  ActionMove::Move(body, ActionMove::LEFT_OUT, kSlideTime, {this, &SettingPanel::close});
}

void SettingPanel::GoHome() {
  // The win behind the panel is stored and its life given back, so leaving costs nothing and there is nothing to ask.
  if (GameEvent::IsWinDecided() && Global::gBonusLevelShapeId <= 0) {
    leavesWonLevel_ = true;
    return close();
  }
  if (Global::gBonusLevelShapeId > 0) {
    GUIManager::addPop<MessagePanel>().show("Are you sure to quit the bonus level?", EndBonusLevel);
  } else {
    GUIManager::addPop<QuitPanel>();
  }
  close();
}

// The level may have moved on behind the panel, to a shot's end or to its own. Then the status is not ours to change.
void SettingPanel::OnDisable() {
  if (Scenes::IsUnloading() || !BaseScene::IsScene(SceneTypes::game)) return;
  GameState status = GameEvent::GameStatus();
  if (status == GameState::Pause || status == GameState::Playing) GameEvent::GameStatus(GameState::WaitAfterClose);
}

}  // namespace popcove
