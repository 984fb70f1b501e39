// The heroine and her launcher, as the player sees them.
#pragma once

#include "engine/scene/component.h"
#include "gameplay/board/game_state.h"

namespace popcove {

class ParticleSystem;
class Rig;

// A launcher that answers shots and the level's status for as long as it is active.
class LauncherShow : public Component {
 public:
  virtual void Throw() = 0;
  virtual void OnStatusChange(GameState status) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Cheers, and clears the controls away.
  static void PackUp();
};

// Plays the heroine and the machine, and dresses them in what the player has chosen. Outside a level it is only a model
// for costumes and launchers.
class ShotControll3D final : public LauncherShow {
 public:
  static inline Ref<ShotControll3D> instance;

  void hide() { Active(false); }
  void onlyShowRole();
  void onlyShowLauncher();
  void ShowMachine();
  // By item id. One that has no skin changes nothing.
  void changeRoleTex(int id, bool effShow);
  void changeLauncherTex(int id, bool effShow);

  void Throw() override;
  void BubbleAni() { PlayMachine("exchange"); }
  void ExchangeAni() { PlayMachine("exchange"); }
  void LoseAni();
  void IdleAni();
  void PlayerWinEffect();
  void WinPickupAni();
  void OnStatusChange(GameState status) override;

  // Set by the scene. Each rig's parent is its holder; the shadows and the effect may be absent.
  Ref<Rig> heroine;
  Ref<Rig> machine;
  Ref<Rig> machineFront;  // what is drawn over the bubbles
  Ref<Object> heroineShadow;
  Ref<Object> boxShadow;
  Ref<Object> barrelShadow;
  Ref<Object> eff;
  bool isGamePlay = true;

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void PlayMachine(std::string_view animation);
  void Dress(Rig& rig, int id, bool effShow);
  void StartShadows();
  Routine ShowShadows();

  RoutineHandle shadows_;
};

// A simpler launcher: one rig for the device, on this object, and one for the character.
class ShotAniControll final : public LauncherShow {
 public:
  void BubbleAni();
  void ExchangeAni() { BubbleAni(); }
  void Throw() override;
  void OnStatusChange(GameState status) override;

  Ref<Rig> playerAni;
  Ref<ParticleSystem> shotParticle;

 private:
  void OnCreate() override;

  Ref<Rig> deviceAnimation;
};

}  // namespace popcove
