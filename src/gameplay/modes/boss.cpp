#include "gameplay/modes/boss.h"

#include "core/media/sound_base.h"
#include "core/scenes/global.h"
#include "engine/anim/rig.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/board/game_event.h"
#include "gameplay/grid/square.h"
#include "gameplay/hud/score_bar.h"
#include "gameplay/modes/boss_builder.h"

namespace popcove {
namespace {

constexpr float kRecoverTime = 0.5f;
constexpr float kWindUpTime = 0.3f;
constexpr float kDeathTime = 1;
constexpr float kDeathSpin = 720;
constexpr int kAllStars = 3;

float HealthLeft() { return 1 - static_cast<float>(LevelData::GetTargetCount()) / LevelData::GetTotalTargetCount(); }

}  // namespace

void Boss::AttackTargetCount(int value) {
  if (Finished) return;
  LevelData::AddTargetCount(value);
  if (ProgressBarScript::Instance) ProgressBarScript::Instance->UpdateDisplay(HealthLeft());
  if (LevelData::CheckTargetComplete()) {
    Finished = mainscript::StopControl = true;
    // The last blow decides the level, though ghosts still in the air keep the boss on its feet a while: what the level
    // gives is stored now, and the fall only shows it.
    creatorBall::Instance->stars = kAllStars;
    Global::gBonusLevelSucc = true;
    if (auto* builder = dynamic_cast<creatorBossBall*>(creatorBall::Instance.Get())) builder->DecideEnd();
  }
  SoundBase::Play(&SoundBase::bossHint);
}

void Boss::AfterAttackFinish() {
  creatorBossBall::flyGhostCount = 0;
  if (isDying_) return;
  BossHit();
  if (Finished) {
    StartRoutine(PlayWinAction());
    return;
  }
  Log::Info("boss血量 {}", HealthLeft());
  if (HasReachedNextPhase()) {
    ++phase;
    StartRoutine(GenerateNewBall());
  } else {
    After(kRecoverTime, {this, &Boss::BossIdle});
  }
}

// In whole numbers, so that a threshold that is met exactly counts.
bool Boss::HasReachedNextPhase() const {
  int total = LevelData::GetTotalTargetCount();
  return phase < std::ssize(bossHpPercent) &&
         (total - LevelData::GetTargetCount()) * 100 <= bossHpPercent[phase] * total;
}

void Boss::CheckAround() {
  if (Finished || mainscript::Instance->Balls->ChildCount() > 0) return;
  Square::waitForAnim = true;
  StartRoutine(GenerateNewBall());
}

void Boss::BossHit() {
  bossAnimation->Play("hit");
  if (extraEffect) extraEffect->Play();
  if (hitEffect) hitEffect->Play();
}

void Boss::BossIdle() {
  // Gives up its own hold only: slivers or the end of a turn may still have theirs.
  Square::AddCountWaitForAnim(0);
  bossAnimation->Loop("idle");
}

void Boss::BossCasting() {
  bossAnimation->Play("casting");
  bossAnimation->QueueLoop("casting-loop");
}

Routine Boss::GenerateNewBall() {
  if (std::exchange(isGenerating, true)) co_return;
  mainscript::StopControl = true;
  co_await Seconds(kRecoverTime);
  // A turn that ended during the wave would find the new bubbles too small to touch, and drop them.
  co_await Until([] { return GameEvent::GameStatus() != GameState::BlockedGame && Square::waitForAnimCount == 0; });

  BossCasting();
  co_await Seconds(kWindUpTime);
  creatorBall::Instance->ReLoadMap();
  co_await Seconds(creatorBossBall::kGrowTime);

  BossIdle();
  co_await EndOfFrame();
  mainscript::StopControl = Finished;
  isGenerating = false;
}

Routine Boss::PlayWinAction() {
  isDying_ = true;
  bossAnimation->Play("dead", {}, 1);
  if (hitEffect) hitEffect->Self().Parent(creatorBall::Instance->Meshes.Get());
  if (!extraEffect) {
    Tweens::Scale(Self(), 0, kDeathTime).Ease(Ease::InBack);
    Tweens::Rotate(Self(), kDeathSpin, kDeathTime).Relative().Ease(Ease::InQuad);
  }
  co_await Seconds(kDeathTime);

  Self().Destroy();
  GameEvent::GameStatus(GameState::WinProccess);
  Square::SetWaitForAnim(false);
}

}  // namespace popcove
