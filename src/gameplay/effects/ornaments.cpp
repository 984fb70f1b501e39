/*
 * Runs the decorations of a level, each driven by its own start, update or routine. The swap hint
 * appears after a first delay, then fades out while the player aims and returns once aiming has
 * rested long enough. The lamp follows the catapult for as long as its particles play.
 */
#include "gameplay/effects/ornaments.h"

#include "engine/anim/rig.h"
#include "engine/app/time.h"
#include "engine/base/random.h"
#include "engine/draw/image.h"
#include "engine/particles/particle_system.h"
#include "gameplay/aim/aim_line.h"
#include "gameplay/board/board.h"
#include "gameplay/grid/square.h"

namespace popcove {
namespace {

constexpr float kPraiseTime = 2;
constexpr float kHintFadeRate = 3;

}  // namespace

Routine Perfect::PerfectAction() {
  Get<Image>()->Picture(images[Random::Cosmetic().Range(0, static_cast<int>(images.size()))]);
  Get<Image>()->NativeSize();
  co_await Seconds(kPraiseTime);
  Active(false);
}

void WeatherControll::Start() {
  int count = static_cast<int>(weather.size());
  // One value more than there are kinds: with 3 kinds the draw is 0 to 3, and 3 matches none, so
  // the level has no weather.
  int chosen = Random::Cosmetic().Range(0, count + 1);
  for (int i = 0; i < count; ++i) weather[i]->Active(i == chosen);
}

void TransformTipsControll::Start() { skeletonAnimation = Get<Rig>(); }

void TransformTipsControll::ShowTransform() {
  skeletonAnimation->Tint(kWhite);
  skeletonAnimation->Loop("animation");
  firstshow = false;
}

void TransformTipsControll::Update() {
  // Counted here, because the controls are hidden while the level opens, and that would end a routine.
  if (firstshow) {
    untilFirstShow_ -= Time::Delta();
    if (untilFirstShow_ <= 0) ShowTransform();
    return;
  }
  if (DrawLine::Instance->draw) {
    show = setclear = true;
    // Held at zero during the aim, so the wait is counted from its end.
    interval = 0;
    return FadeTowards(0);
  }
  // The fade may not be finished when the aim ends, so the first frame afterwards hides the rest
  // at once.
  if (std::exchange(setclear, false)) skeletonAnimation->Alpha(0);
  if (!show) return;
  interval += Time::Delta();
  if (interval > time) FadeTowards(1);
}

void TransformTipsControll::FadeTowards(float alpha) {
  // Covers a share of what remains in each frame: at 0.1 seconds a frame the share is 0.3, so
  // alpha goes 0, 0.3, 0.51.
  skeletonAnimation->Alpha(Lerp(skeletonAnimation->Alpha(), alpha, Time::Delta() * kHintFadeRate));
}

void LightContainerLamp::Start() {
  catapult = mainscript::Instance->boxCatapult->Self();
  ps = Self().GetInChildren<ParticleSystem>();
}

void LightContainerLamp::Update() {
  Self().Rotation((catapult->Position() - Position()).Angle());
  if (!ps->IsPlaying()) Hide();
}

}  // namespace popcove
