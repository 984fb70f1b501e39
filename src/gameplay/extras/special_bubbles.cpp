/*
 * Gives the stationary special bubbles their behaviour and their art for the chapter. A black hole
 * draws in the last launched bubble and ends the turn again once it is gone. An arrow laser turns
 * its arrow at each step and hands its prepared beam to the board when it fires. A cobweb leaves a
 * tearing effect behind when it is destroyed. Chapter art is looked up by number, and where it is
 * not found the template's own stays.
 */
#include "gameplay/extras/special_bubbles.h"

#include "core/media/res_manager.h"
#include "core/media/sound_base.h"
#include "engine/anim/rig.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "gameplay/board/board.h"
#include "gameplay/board/wait_markers.h"
#include "gameplay/bubble/ball.h"
#include "gameplay/level/open_level.h"

namespace popcove {
namespace {

constexpr float kSwallowTime = 0.5f;
constexpr float kSwallowedScale = 0.3f;
constexpr float kArrowStep = 60;
constexpr float kPointingRight = 180;
constexpr float kBeamTime = 0.5f;

// The first chapter's art is the template's own.
bool HasChapterArt() { return InitScript::CurrentChapter() > 1; }
std::string InChapter(const char* path) { return path + std::to_string(InitScript::CurrentChapter()); }

}  // namespace

void BallBlackHole::OnCreate() {
  std::string design = InChapter("Replace/Ballhole/Ball-blcakhole_");
  if (HasChapterArt() && Rig::DesignExists(design)) Get<Rig>()->Design(design);
}

void BallBlackHole::DoExtraFeatures() {
  // Taking the shot out of the board's field means that a second black hole hit by the same shot
  // finds nothing to swallow.
  Ref<Ball> shot = std::exchange(mainscript::Instance->lastLauchingBall, nullptr);
  if (!shot || shot->Destroyed()) return;
  SoundBase::Play(&SoundBase::black_hole);
  Object& prey = shot->Self();
  WaitForDestroyComponent::Mark(prey);
  Tweens::Scale(prey, kSwallowedScale, kSwallowTime);
  // Moving and shrinking take equally long, so the shot reaches its smallest size at the hole's
  // centre, and only then is it destroyed.
  Tweens::Move(prey, Position(), kSwallowTime).OnComplete({&prey, [&prey] {
                                                             prey.Destroy();
                                                             // Something may have been left hanging from it.
                                                             mainscript::Instance->EndTurn();
                                                           }});
}

// Getting its power has also given the bubble the look of a rocket.
void ArrowLaser::Start() {
  if (Object* rocket = Self().Parent() ? Self().Parent()->FindChild("Bubble_rocket_ani") : nullptr) {
    rocket->Active(false);
  }
}

void ArrowLaser::SetRotation(bool canAnimation) {
  // OnCreate() passes false to set the first direction without the turning animation.
  if (canAnimation) {
    skAnimation->Play("exchange");
    skAnimation->QueueLoop("idel");
  }
  // `angle` grows clockwise, hence the minus sign.
  skAnimation->Self().LocalRotation(-angle);
}

void ArrowLaser::ChangeEveryStep() {
  // The arrow goes through 0, 60, 120 and 180, then 240 would pass the limit and it starts again
  // at 0.
  angle = angle + kArrowStep > kPointingRight ? 0 : angle + kArrowStep;
  SetRotation(true);
}

void ArrowLaser::ShowBeam() {
  // The field is emptied as the beam is taken, so a second call does nothing.
  Ref<Object> beam = std::exchange(goLaserEffect, nullptr);
  if (!beam) return;
  // As a child of the bubble's overlay the beam would vanish with it.
  beam->Parent(&mainscript::Instance->Self());
  beam->Active(true);
  beam->Destroy(kBeamTime);
}

void CenterCobweb::OnCreate() {
  if (!HasChapterArt()) return;
  // The picture and the tear are looked up separately, so a chapter may replace just one of them.
  if (auto web = ResManager::getResource<Sprite>(InChapter("Replace/Spideweb/CobwebBall_"))) {
    Get<SpriteRenderer>()->Picture(web);
  }
  if (auto tear = ResManager::getResource<Template>(InChapter("Replace/Spideweb/CobwebBalleff_"))) {
    onDestroyEffect = tear;
  }
}

void CenterCobweb::OnDestroy() {
  // When the scene itself is closing, no new effect may be created in it.
  if (!Scenes::IsUnloading()) SetOnDestroyEffectPrefab();
}

void CenterCobweb::SetOnDestroyEffectPrefab() {
  if (Object* effect = Instantiate(onDestroyEffect, Position())) effect->Rotation(Self().Rotation());
}

}  // namespace popcove
