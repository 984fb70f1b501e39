/*
 * Turns two streams of events, shots thrown and changes of the level's status, into animations,
 * shadows, particles and sound for the launcher. The base class subscribes for as long as the
 * component is enabled, and its virtual handlers lead each event to the launcher at hand. The
 * fuller launcher plays a timed entrance in a level and serves as a model to dress elsewhere; the
 * simpler one drives one rig for the device and one for the character. Both clear the controls
 * away through the same shared step when the win banner comes.
 */
#include "gameplay/aim/launcher_show.h"

#include "core/media/sound_base.h"
#include "engine/anim/rig.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "gameplay/board/game_event.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/grid/grid_builder.h"
#include "ui/avatar/avatar.h"

namespace popcove {
namespace {

constexpr float kMachineArrivesAfter = 2.1f;
constexpr float kHeroineLandsAfter = 2;
constexpr float kBoxShadowGap = 0.2f;
constexpr float kBarrelShadowGap = 0.3f;
constexpr float kClosingTime = 0.5f;
constexpr int kIdleAnimations = 3;
constexpr int kVictoryAnimations = 2;

void Show(const Ref<Object>& object, bool show) {
  if (object) object->Active(show);
}

void ShowHolder(const Rig& rig, bool show) { rig.Self().Parent()->Active(show); }

// The bound is count + 1 because Range leaves its upper end out: "idle" with a count of 3 gives
// idle1, idle2 or idle3.
std::string OneOf(const std::string& stem, int count) {
  return stem + std::to_string(Random::Cosmetic().Range(1, count + 1));
}

}  // namespace

void LauncherShow::OnEnable() {
  Ball::OnThrew.Add({this, &LauncherShow::Throw});
  GameEvent::OnStatus.Add({this, &LauncherShow::OnStatusChange});
}

// Has to name the same pairs of object and method as OnEnable, or a launcher that is switched off
// would go on answering events.
void LauncherShow::OnDisable() {
  Ball::OnThrew.Remove({this, &LauncherShow::Throw});
  GameEvent::OnStatus.Remove({this, &LauncherShow::OnStatusChange});
}

void LauncherShow::PackUp() {
  SoundBase::Play(&SoundBase::victorycharacter);
  if (!creatorBall::Instance) return;
  Show(creatorBall::Instance->CanvasMoves, false);
  Show(creatorBall::Instance->BottomPanel, false);
}

void ShotControll3D::OnEnable() {
  LauncherShow::OnEnable();
  Show(eff, false);
  changeRoleTex(Avatar::Shown(MyItemType::Cloth), false);
  changeLauncherTex(Avatar::Shown(MyItemType::Launcher), false);
}

void ShotControll3D::Start() {
  if (!isGamePlay) return;
  heroine->Play("enter");
  After(kMachineArrivesAfter, {this, &ShotControll3D::ShowMachine});
  StartShadows();
}

void ShotControll3D::OnDisable() {
  LauncherShow::OnDisable();
  Show(heroineShadow, false);
}

// Stops a run that is still waiting, so that two entrances in quick succession do not both switch
// shadows on.
void ShotControll3D::StartShadows() {
  shadows_.Stop();
  shadows_ = StartRoutine(ShowShadows());
}

// The gaps add up: the heroine's shadow comes at 2.0 s, the box's at 2.2 and the barrel's at 2.5.
// In a level the machine itself appears at 2.1, between the first two.
Routine ShotControll3D::ShowShadows() {
  co_await Seconds(kHeroineLandsAfter);
  Show(heroineShadow, true);
  co_await Seconds(kBoxShadowGap);
  Show(boxShadow, true);
  co_await Seconds(kBarrelShadowGap);
  Show(barrelShadow, true);
}

void ShotControll3D::onlyShowRole() {
  Active(true);
  ShowHolder(*heroine, true);
  ShowHolder(*machine, false);
  heroine->Play("enter2");
  StartShadows();
}

void ShotControll3D::onlyShowLauncher() {
  Active(true);
  ShowHolder(*heroine, false);
  ShowMachine();
  // Or a quick change of tabs would bring up the shadow of someone who has left.
  shadows_.Stop();
  Show(heroineShadow, false);
}

void ShotControll3D::ShowMachine() { ShowHolder(*machine, true); }

void ShotControll3D::changeRoleTex(int id, bool effShow) { Dress(*heroine, id, effShow); }

void ShotControll3D::changeLauncherTex(int id, bool effShow) {
  // Both rigs have to wear the same launcher, but only the second call may show the effect, so
  // that it starts once.
  Dress(*machineFront, id, false);
  Dress(*machine, id, effShow);
}

void ShotControll3D::Dress(Rig& rig, int id, bool effShow) {
  if (std::string skin = std::to_string(id); rig.HasSkin(skin)) rig.Skin(skin);
  if (!effShow) return;
  // Switching it off first makes an effect that is still showing start afresh.
  Show(eff, false);
  Show(eff, true);
}

void ShotControll3D::PlayMachine(std::string_view animation) {
  machine->Play(animation);
  machineFront->Play(animation);
}

void ShotControll3D::Throw() {
  PlayMachine("shot");
  heroine->Play("shot");
}

void ShotControll3D::LoseAni() { heroine->Play("lose"); }

void ShotControll3D::IdleAni() { heroine->Play(OneOf("idle", kIdleAnimations)); }

void ShotControll3D::PlayerWinEffect() { heroine->Play(OneOf("victory", kVictoryAnimations)); }

void ShotControll3D::WinPickupAni() {
  PackUp();
  PlayMachine("close");
  After(kClosingTime, {this, [this] { Show(barrelShadow, false); }});
}

void ShotControll3D::OnStatusChange(GameState status) {
  using enum GameState;
  if (status == OutOfMoves) LoseAni();
  if (status == WinProccess) PlayerWinEffect();
  if (status == WinBanner) WinPickupAni();
  if (status == Revive || status == ShowHelp) IdleAni();
}

void ShotAniControll::OnCreate() { deviceAnimation = Get<Rig>(); }

void ShotAniControll::BubbleAni() { deviceAnimation->Play("exchange"); }

void ShotAniControll::Throw() { shotParticle->Play(); }

void ShotAniControll::OnStatusChange(GameState status) {
  if (status == GameState::WinProccess) playerAni->Play("win");
  if (status != GameState::WinBanner) return;
  PackUp();
  deviceAnimation->Play("close");
  Show(Object::Find("JumpHand"), false);
}

}  // namespace popcove
